#pragma once

#include "ParamCore/SettingsEffectPosterize.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// Posterize: finds the settings' number of colours in the picture by
/// k-means clustering (k-means++ starts drawn from the seed, on at most
/// 65 536 pixels spread over the picture) and gives every pixel the colour
/// of its cluster. With the palette flag the result is a PIX_FMT_PAL8 frame
/// (cluster indices, the clusters' colours opaque in the palette, unused
/// entries transparent black), otherwise a new frame of the input's format
/// whose alpha stays the input's. The input is not touched.
class PosterizeEffect final : public FrameworkEffect<IOneInputEffectVideo, SettingsEffectPosterize>
{
public:
    PosterizeEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~PosterizeEffect() override;
};

} // namespace Orvane::Proc
