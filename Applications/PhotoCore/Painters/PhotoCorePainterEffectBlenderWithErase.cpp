#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBlenderWithErase.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterEffectBlenderWithErase::PhotoCorePainterEffectBlenderWithErase(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer), PhotoCorePainterEffectBlenderBase(initializer)
{
}

PhotoCorePainterEffectBlenderWithErase::~PhotoCorePainterEffectBlenderWithErase() = default;

IPhotoCorePainter::PaintPatch PhotoCorePainterEffectBlenderWithErase::PaintXY(int x, int y)
{
    return PaintBlendStep(x, y, WriteRule::ComplementMinimum);
}

} // namespace Orvane::PhotoCore::Painters
