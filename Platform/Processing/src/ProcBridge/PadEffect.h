#pragma once

#include "ParamCore/SettingsEffectPad.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// Grows a frame by margins into a new frame: margins of the settings' colour
/// (MODE_COLOR), the picture repeated as tiles (MODE_REPEAT), the nearest
/// edge pixels repeated, or transparent black. Margins below 0, or odd margins of a
/// subsampled format, throw Proc::EffectException.
class PadEffect final : public FrameworkEffect<IOneInputEffectVideo, SettingsEffectPad>
{
public:
    PadEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~PadEffect() override;
};

} // namespace Orvane::Proc
