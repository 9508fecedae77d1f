#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBlenderWithBrush.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterEffectBlenderWithBrush::PhotoCorePainterEffectBlenderWithBrush(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer), PhotoCorePainterEffectBlenderBase(initializer)
{
}

PhotoCorePainterEffectBlenderWithBrush::~PhotoCorePainterEffectBlenderWithBrush() = default;

IPhotoCorePainter::PaintPatch PhotoCorePainterEffectBlenderWithBrush::PaintXY(int x, int y)
{
    return PaintBlendStep(x, y, WriteRule::Maximum);
}

} // namespace Orvane::PhotoCore::Painters
