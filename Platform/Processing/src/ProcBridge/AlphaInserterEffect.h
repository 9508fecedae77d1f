#pragma once

#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// Makes the second frame (GRAY8) the alpha channel of the first (a packed
/// format with alpha, or planar YUV with an alpha plane), in a new frame: the first frame's pixels are not touched. Where the
/// second frame is smaller, the first keeps its alpha. Other formats throw
/// Proc::EffectException.
class AlphaInserterEffect final : public FrameworkEffect<ITwoInputEffectVideo, SettingsEffectAlphaInserter>
{
public:
    AlphaInserterEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& first,
                 const boost::intrusive_ptr<const IDataVideo>& second) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~AlphaInserterEffect() override;
};

} // namespace Orvane::Proc
