#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::PhotoCore {

class IEffectSettings;

/// Cutting fragments out of the image and pasting pictures onto it.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreDrawerCopyPaste
{
public:
    IPhotoCoreDrawerCopyPaste() = default;
    IPhotoCoreDrawerCopyPaste(const IPhotoCoreDrawerCopyPaste&) = default;
    IPhotoCoreDrawerCopyPaste& operator=(const IPhotoCoreDrawerCopyPaste&) = default;

    /// Cuts the selection out of the image; `cut` holds CutSettings.
    virtual void Cut(const boost::intrusive_ptr<IEffectSettings>& cut) = 0;
    /// Places the frame on the image as the shape.
    virtual void Paste(const ShapeInfo& shape, const boost::intrusive_ptr<Proc::IDataVideo>& frame, int mode) = 0;

protected:
    virtual ~IPhotoCoreDrawerCopyPaste();
};

} // namespace Orvane::PhotoCore
