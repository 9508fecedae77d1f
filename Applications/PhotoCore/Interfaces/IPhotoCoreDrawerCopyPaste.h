#pragma once

#include "Applications/PhotoCore/CoreSettings/ROI.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::PhotoCore {

class IEffectSettings;

/// Cutting fragments out of the image, pasting pictures onto it and
/// flattening shapes into it; each makes one undo step.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreDrawerCopyPaste
{
public:
    /// A shape drawn into the image: the new image and the rectangle that
    /// changed; a null frame when the shape is not drawn.
    struct RenderedShape
    {
        boost::intrusive_ptr<Proc::IDataVideo> frame;
        ROI changed;
    };
    /// Draws one shape into the image as it is so far.
    using ShapeRenderer =
        std::function<RenderedShape(const boost::intrusive_ptr<Proc::IDataVideo>& image, const ShapeInfo& shape)>;

    IPhotoCoreDrawerCopyPaste() = default;
    IPhotoCoreDrawerCopyPaste(const IPhotoCoreDrawerCopyPaste&) = default;
    IPhotoCoreDrawerCopyPaste& operator=(const IPhotoCoreDrawerCopyPaste&) = default;

    /// Cuts the selection out of the image; `cut` holds CutSettings.
    virtual void Cut(const boost::intrusive_ptr<IEffectSettings>& cut) = 0;
    /// Places the frame on the image as the shape.
    /// Failures are reported as "COPYPASTE" events, not thrown.
    virtual void Paste(const ShapeInfo& shape, const boost::intrusive_ptr<Proc::IDataVideo>& frame, int mode) = 0;
    /// Draws every shape the renderer draws into the shown image, as one
    /// step that hides them; nothing changes when it draws none. Failures
    /// are reported as "APPLY_SHAPE" events, not thrown.
    virtual void ApplyShapes(const ShapeRenderer& renderer) = 0;

protected:
    virtual ~IPhotoCoreDrawerCopyPaste();
};

} // namespace Orvane::PhotoCore
