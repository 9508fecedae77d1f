#pragma once

#include "ParamCore/SettingsEffectCrop.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// Cuts the settings' rectangle (clipped to the frame) out of a frame into a
/// new frame. A rectangle that misses the frame, or of zero size, throws
/// Proc::EffectException.
class CropEffect final : public FrameworkEffect<IOneInputEffectVideo, SettingsEffectCrop>
{
public:
    CropEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~CropEffect() override;
};

} // namespace Orvane::Proc
