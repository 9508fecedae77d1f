#pragma once

#include "ProcBridge/IOneInputEffect.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Conf {
class IFormatCodecVideo;
}

namespace Orvane::Proc {

class IDataVideo;

/// An effect of one video frame.
/// @code
/// boost::intrusive_ptr<Proc::IOneInputEffectVideo> flip =
///     factories->GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectFlip::CLASS_ID, Proc::ImplNames::DEFAULT);
/// flip->SetSettings(Proc::SettingsEffectFlip(true, false));
/// flip->Process(frame); // frame may now point at a new frame
/// @endcode
class PROCFRAMEWORK_EXPORT IOneInputEffectVideo : public virtual IOneInputEffect
{
public:
    /// Processes the frame; may point the reference at a new frame. The frame
    /// passed in may be shared: effects that change pixels in place work on
    /// frames their caller owns.
    virtual void Process(boost::intrusive_ptr<IDataVideo>& frame) = 0;
    /// Describes in `format` what Process makes of frames of that format
    /// (pixel format, size); may point the reference at a new description.
    virtual void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) = 0;

    using IOneInputEffect::ProcessData;
    /// Process on a frame; other data throw std::invalid_argument.
    void ProcessData(boost::intrusive_ptr<IData>& data) override;

protected:
    IOneInputEffectVideo();
    IOneInputEffectVideo(const IOneInputEffectVideo&);
    IOneInputEffectVideo& operator=(const IOneInputEffectVideo&);
    ~IOneInputEffectVideo() override;
};

} // namespace Orvane::Proc
