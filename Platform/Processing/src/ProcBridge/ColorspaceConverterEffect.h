#pragma once

#include "ParamCore/SettingsColorspaceConverter.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// The colour-space converter: a frame in a listed format passes unchanged;
/// another becomes a new frame in the listed format FrameConversion picks.
class ColorspaceConverterEffect final : public FrameworkEffect<IOneInputEffectVideo, SettingsColorspaceConverter>
{
public:
    ColorspaceConverterEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~ColorspaceConverterEffect() override;
};

} // namespace Orvane::Proc
