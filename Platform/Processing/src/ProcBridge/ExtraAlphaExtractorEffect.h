#pragma once

#include "ParamCore/SettingsEffectExtraAlphaExtractor.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// From a blend mask (GRAY8) makes the weight plane of the chroma planes of
/// the settings' pixel format: the mask averaged over the format's chroma
/// subsampling, or an unchanged copy for a format without subsampling. The
/// result is a new GRAY8 frame; the mask is not touched. A frame of another
/// format throws Proc::EffectException.
class ExtraAlphaExtractorEffect final : public FrameworkEffect<IOneInputEffectVideo, SettingsEffectExtraAlphaExtractor>
{
public:
    ExtraAlphaExtractorEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~ExtraAlphaExtractorEffect() override;
};

} // namespace Orvane::Proc
