#pragma once

#include "ParamCore/SettingsEffectSmartBlur.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// The smart blur (see SettingsEffectSmartBlur), into a new frame of the
/// input's format and size. The luma and the chroma are worked on apart, in
/// planar YUV 4:4:4: each plane is blurred where it is flat and much less
/// across its edges (a pixel takes 1 / (1 + (c / 40)^2) of the change c the
/// blur would make), then the sharpening adds back the detail that a
/// blur of sigma 1 removes. Alpha is kept.
class SmartBlurEffect final : public FrameworkEffect<IOneInputEffectVideo, SettingsEffectSmartBlur>
{
public:
    SmartBlurEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

private:
    ~SmartBlurEffect() override;
};

} // namespace Orvane::Proc
