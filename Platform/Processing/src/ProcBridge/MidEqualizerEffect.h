#pragma once

#include "ParamCore/SettingsEffectMidEqualizer.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// Moves each colour channel of the first frame to the mean and spread of the
/// same channel of the second: v' = (v - mean1) * spread2 / spread1 + mean2,
/// rounded and held to 0 ... 255, in a new frame of the first's format (its
/// alpha kept). The channels are red, green and blue of both pictures, each
/// seen in BGRA; a flat channel of the first frame only moves to the second's
/// mean. Two frames of any sizes; the first's pixels are not touched.
class MidEqualizerEffect final : public FrameworkEffect<ITwoInputEffectVideo, SettingsEffectMidEqualizer>
{
public:
    MidEqualizerEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& first,
                 const boost::intrusive_ptr<const IDataVideo>& second) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~MidEqualizerEffect() override;
};

} // namespace Orvane::Proc
