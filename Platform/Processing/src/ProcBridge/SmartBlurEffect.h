#pragma once

#include "ParamCore/SettingsEffectSmartBlur.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// The smart blur (see SettingsEffectSmartBlur), into a new frame of the
/// input's format and size. The luma and the chroma are worked on apart, in
/// planar YUV 4:4:4: each plane is blurred where it is flat and much less
/// across its edges (a pixel takes 1 / (1 + (c / t)^2) of the change c the
/// blur would make, t the plane's threshold or 40 without one; the blur's
/// sigma is 0.08 x radius x blur / 100, a negative blur blurs nothing), then
/// the sharpening adds back sharpen / 100 of the detail that a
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
