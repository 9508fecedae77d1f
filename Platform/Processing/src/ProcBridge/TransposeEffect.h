#pragma once

#include "ParamCore/SettingsEffectTranspose.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// Turns a frame clockwise by the settings' quarter turns, into a new frame;
/// a quarter turn exchanges width and height and the pixel aspect's terms.
class TransposeEffect final : public FrameworkEffect<IOneInputEffectVideo, SettingsEffectTranspose>
{
public:
    TransposeEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~TransposeEffect() override;
};

} // namespace Orvane::Proc
