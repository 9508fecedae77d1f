#pragma once

#include "Applications/PhotoCore/Interfaces/IPhotoCoreVideoInfoProvider.h"
#include "Applications/PhotoCore/Interfaces/PreviewOptions.h"
#include "Applications/PhotoCore/Interfaces/SelectionRequest.h"
#include "ConfBridge/FrameInfo.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/CropInfo.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::PhotoCore {

class EffectsSettings;

/// The frames of the image for showing, previews and cut-outs. Unless said
/// otherwise a frame comes in the core's working pixel format. Rendering
/// failures are reported to the core-event handlers and answered with an
/// empty frame, never thrown.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreVideoProvider : public virtual IRefCountable,
                                                         public virtual IPhotoCoreVideoInfoProvider
{
public:
    IPhotoCoreVideoProvider();
    IPhotoCoreVideoProvider(const IPhotoCoreVideoProvider& other);
    IPhotoCoreVideoProvider& operator=(const IPhotoCoreVideoProvider& other);

    /// The image as opened.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetOriginalVideo() = 0;
    /// The image as shown, shapes included.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetVideo() = 0;
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetVideoUncomposed() = 0;
    /// The frame of the step that the current step names by `name`, in its own
    /// format; empty when it names none.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetNamedStepVideo(const std::string& name) = 0;
    /// The full-size rendered image, cut by the margins (left, right, top,
    /// bottom).
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetRenderedVideo(const Proc::CropInfo& margins) = 0;
    /// The selected part of a picture; empty when nothing is selected.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetSelectionVideo(const SelectionRequest& request) = 0;
    /// The image over its background when the foreground was cut out.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetVideoWithBackground() = 0;
    virtual boost::intrusive_ptr<Proc::IDataVideo> MakeFramePreview(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                                    const Conf::FrameInfo& size) = 0;
    /// The effects applied to a small copy of the step's image (-1: current).
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetEffectsPreview(const EffectsSettings& effects,
                                                                     const Conf::FrameInfo& size,
                                                                     const PreviewOptions& options, int step) = 0;
    /// No selection and no background: the image is its frame alone.
    virtual bool IsPlainFrame() = 0;

protected:
    ~IPhotoCoreVideoProvider() override;
};

} // namespace Orvane::PhotoCore
