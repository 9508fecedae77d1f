#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBlenderBase.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Painters {

/// The effect blender that hides the effect again where the brush paints:
/// a stamp value v lowers the mask to 255 - v, and the area never grows.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterEffectBlenderWithErase : public PhotoCorePainterEffectBlenderBase
{
public:
    explicit PhotoCorePainterEffectBlenderWithErase(const Initializer& initializer);
    ~PhotoCorePainterEffectBlenderWithErase() override;

    PaintPatch PaintXY(int x, int y) override;
};

} // namespace Orvane::PhotoCore::Painters
