#pragma once

#include "ProcBridge/ITwoInputEffect.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Conf {
class IFormatCodecVideo;
}

namespace Orvane::Proc {

class IDataVideo;

/// An effect of two video frames (a blender, an alpha inserter).
class PROCFRAMEWORK_EXPORT ITwoInputEffectVideo : public virtual ITwoInputEffect
{
public:
    /// Processes the first frame with the second; may point `first` at a new
    /// frame.
    virtual void Process(boost::intrusive_ptr<IDataVideo>& first,
                         const boost::intrusive_ptr<const IDataVideo>& second) = 0;
    /// Describes in `format` what Process makes of a first frame of that format.
    virtual void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) = 0;

    using ITwoInputEffect::ProcessData;
    /// Process on two frames; other data throw std::invalid_argument.
    void ProcessData(boost::intrusive_ptr<IData>& first, const boost::intrusive_ptr<const IData>& second) override;

protected:
    ITwoInputEffectVideo();
    ITwoInputEffectVideo(const ITwoInputEffectVideo&);
    ITwoInputEffectVideo& operator=(const ITwoInputEffectVideo&);
    ~ITwoInputEffectVideo() override;
};

} // namespace Orvane::Proc
