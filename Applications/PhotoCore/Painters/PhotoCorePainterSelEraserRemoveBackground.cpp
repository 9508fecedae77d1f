#include "Applications/PhotoCore/Painters/PhotoCorePainterSelEraserRemoveBackground.h"

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelCommonRemoveBackground.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterSelEraserRemoveBackground::PhotoCorePainterSelEraserRemoveBackground(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterSelEraser(initializer, Blender::IBlender::Initializer(Blender::IBlender::Initializer::Palette,
                                                                            Proc::Color::Black(0), false)),
      m_removeSettings(dynamic_cast<const SettingsPainterSelCommonRemoveBackground&>(*m_settings))
{
}

PhotoCorePainterSelEraserRemoveBackground::~PhotoCorePainterSelEraserRemoveBackground() = default;

IPhotoCorePainter::PaintPatch PhotoCorePainterSelEraserRemoveBackground::PaintXY(int x, int y)
{
    return PaintStrokeStep(x, y, WriteRule::EraseAbove);
}

void PhotoCorePainterSelEraserRemoveBackground::Commit(bool force)
{
    if (!m_changed && !force)
        return;
    const MaskInfo info(m_dirty, MaskInfo::MaskInfoEx(m_settings, m_blenderInitializer));
    ApplyRemoveBackground(m_removeSettings, *m_drawer, *m_undo, (*m_brush)->GetIndex(), m_mask, info, true);
    CountPainted();
}

} // namespace Orvane::PhotoCore::Painters
