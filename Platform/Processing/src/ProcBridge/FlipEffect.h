#pragma once

#include "ParamCore/SettingsEffectFlip.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// Mirrors a frame horizontally, vertically or both, into a new frame.
class FlipEffect final : public FrameworkEffect<IOneInputEffectVideo, SettingsEffectFlip>
{
public:
    FlipEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~FlipEffect() override;
};

} // namespace Orvane::Proc
