#pragma once

#include "ProcBridge/IVarInputEffect.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Conf {
class IFormatCodecVideo;
}

namespace Orvane::Proc {

class IDataVideo;

/// An effect of a list of video frames (a cutter, a stitcher).
class PROCFRAMEWORK_EXPORT IVarInputEffectVideo : public virtual IVarInputEffect
{
public:
    /// Processes the list and answers the result; the effect may also replace
    /// the list's contents (a cutter leaves its fragments there).
    virtual boost::intrusive_ptr<IDataVideo> Process(std::vector<boost::intrusive_ptr<IDataVideo>>& frames) = 0;
    /// Describes in `format` what Process makes of frames of that format.
    virtual void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) = 0;

    using IVarInputEffect::ProcessData;
    /// Process on the frames of the list; other data throw std::invalid_argument.
    boost::intrusive_ptr<IData> ProcessData(const std::vector<boost::intrusive_ptr<IData>>& data) override;

protected:
    IVarInputEffectVideo();
    IVarInputEffectVideo(const IVarInputEffectVideo&);
    IVarInputEffectVideo& operator=(const IVarInputEffectVideo&);
    ~IVarInputEffectVideo() override;
};

} // namespace Orvane::Proc
