#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmooth.h"

#include "Applications/PhotoCore/CoreSettings/CreateBlenderForPainter.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Painters/Details/PainterSettingsAs.h"

#include <typeinfo>

namespace Orvane::PhotoCore::Painters {

namespace {

boost::intrusive_ptr<Blender::IBlender> SmoothSelectionBlender(const IPhotoCorePainter::Initializer& init)
{
    return CreateBlenderForPainter(*Details::PainterSettingsAs<SettingsPainterSelSmooth>(init), **init.blendersFactory);
}

} // namespace

PhotoCorePainterSelSmooth::PhotoCorePainterSelSmooth(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterBrush(initializer, SmoothSelectionBlender(initializer), false),
      m_smoothSettings(Details::PainterSettingsAs<SettingsPainterSelSmooth>(initializer)),
      m_rule(m_smoothSettings->GetIsEraser() ? WriteRule::ComplementMinimum : WriteRule::Maximum)
{
}

PhotoCorePainterSelSmooth::~PhotoCorePainterSelSmooth() = default;

IPhotoCorePainter::PaintPatch PhotoCorePainterSelSmooth::PaintXY(int x, int y)
{
    return PaintStrokeStep(x, y, m_rule);
}

void PhotoCorePainterSelSmooth::Commit(bool)
{
    if (RestrictSelectionToOpaque(true))
        m_changed = false;
}

} // namespace Orvane::PhotoCore::Painters
