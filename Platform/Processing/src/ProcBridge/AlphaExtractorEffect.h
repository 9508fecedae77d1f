#pragma once

#include "ParamCore/SettingsEffectAlphaExtractor.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// Replaces a frame by its alpha channel: a new GRAY8 frame of the same size
/// (a format without alpha gives 255 everywhere; PAL8 its entries' alpha).
class AlphaExtractorEffect final : public FrameworkEffect<IOneInputEffectVideo, SettingsEffectAlphaExtractor>
{
public:
    AlphaExtractorEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~AlphaExtractorEffect() override;
};

} // namespace Orvane::Proc
