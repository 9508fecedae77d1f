#include "Applications/PhotoCore/Painters/PhotoCorePainterSelStub.h"

#include "Applications/PhotoCore/CoreSettings/CreateBlenderForPainter.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterSelStub::PhotoCorePainterSelStub(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterBrush(initializer, CreateBlenderForPainter(**initializer.settings, **initializer.blendersFactory),
                            false)
{
}

PhotoCorePainterSelStub::~PhotoCorePainterSelStub() = default;

IPhotoCorePainter::PaintPatch PhotoCorePainterSelStub::PaintXY(int, int)
{
    return PaintPatch{nullptr, Proc::CropInfo()};
}

void PhotoCorePainterSelStub::Commit(bool)
{
}

} // namespace Orvane::PhotoCore::Painters
