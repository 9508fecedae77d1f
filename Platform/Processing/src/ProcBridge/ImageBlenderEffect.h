#pragma once

#include "ParamCore/SettingsEffectImageBlender.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"
#include "ProcBridge/IBlend.h"

namespace Orvane::Proc {

/// Lays the second frame over the first, into a new frame of the first's
/// format and size, with its top-left corner at the settings' position. Each
/// covered pixel becomes a * second + (1 - a) * first, where a is the global
/// alpha, times the second frame's own alpha channel (in both modes),
/// times the second frame's attached weight plane when it carries one (the
/// plane right after its format's planes, one byte per pixel). A first frame
/// with alpha gets the alpha a + (1 - a) * its own. The first frame must be
/// a packed RGB-family format, GRAY8 or planar YUV (Proc::EffectException
/// otherwise). For planar YUV the second frame is brought into the first's
/// format and blended plane by plane: the luma and alpha planes weigh by the
/// first attached plane, the chroma planes by the second attached plane
/// (the extra-alpha extractor's subsampled mask) or, without one, by the
/// first plane sampled at each chroma block's corner.
class ImageBlenderEffect final : public FrameworkEffect<IBlend, SettingsEffectImageBlender>
{
public:
    ImageBlenderEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& first,
                 const boost::intrusive_ptr<const IDataVideo>& second) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~ImageBlenderEffect() override;
};

} // namespace Orvane::Proc
