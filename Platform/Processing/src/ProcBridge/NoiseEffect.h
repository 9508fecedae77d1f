#pragma once

#include "ParamCore/SettingsEffectNoiseVideo.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// Noise (see SettingsEffectNoiseVideo) on every colour sample of the frame,
/// into a new frame of its format and size; alpha stays as it was. The
/// generator is seeded from the settings, so a frame and its preview get the
/// same grain. Other methods than Gaussian and uniform throw
/// Proc::EffectException.
class NoiseEffect final : public FrameworkEffect<IOneInputEffectVideo, SettingsEffectNoiseVideo>
{
public:
    NoiseEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~NoiseEffect() override;
};

} // namespace Orvane::Proc
