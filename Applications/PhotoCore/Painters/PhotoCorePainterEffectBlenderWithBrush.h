#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBlenderBase.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Painters {

/// The effect blender that reveals the effect where the brush paints.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterEffectBlenderWithBrush : public PhotoCorePainterEffectBlenderBase
{
public:
    explicit PhotoCorePainterEffectBlenderWithBrush(const Initializer& initializer);
    ~PhotoCorePainterEffectBlenderWithBrush() override;

    PaintPatch PaintXY(int x, int y) override;
};

} // namespace Orvane::PhotoCore::Painters
