#pragma once

#include "ParamCore/SettingsEffectColorBalance.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// The colour balance (see SettingsEffectColorBalance for the values), into
/// a new frame of the input's format. Levels go through 256-entry tables; the
/// saturation and hue turn the chroma: in YUV formats the chroma planes, in
/// RGB formats each pixel around the grey axis. Alpha is kept. Empty
/// settings leave the frame as it is.
class ColorBalanceEffect final : public FrameworkEffect<IOneInputEffectVideo, SettingsEffectColorBalance>
{
public:
    ColorBalanceEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~ColorBalanceEffect() override;
};

} // namespace Orvane::Proc
