#pragma once

#include "ParamCore/SettingsEffectBlur.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// The blur (see SettingsEffectBlur), into a new frame of the input's format
/// and size. Only the Gaussian algorithm is known; others throw
/// Proc::EffectException.
class BlurEffect final : public FrameworkEffect<IOneInputEffectVideo, SettingsEffectBlur>
{
public:
    BlurEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~BlurEffect() override;
};

} // namespace Orvane::Proc
