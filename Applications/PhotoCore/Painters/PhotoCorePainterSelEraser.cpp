#include "Applications/PhotoCore/Painters/PhotoCorePainterSelEraser.h"

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterSelEraser::PhotoCorePainterSelEraser(const Initializer& initializer,
                                                     const Blender::IBlender::Initializer& blender)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterBrush(initializer, (*initializer.blendersFactory)->Create(blender), false),
      m_settings(*initializer.settings),
      m_blenderInitializer(blender)
{
}

PhotoCorePainterSelEraser::~PhotoCorePainterSelEraser() = default;

IPhotoCorePainter::PaintPatch PhotoCorePainterSelEraser::PaintXY(int x, int y)
{
    return PaintStrokeStep(x, y, WriteRule::Erase);
}

void PhotoCorePainterSelEraser::Commit(bool force)
{
    if (!m_changed && !force)
        return;
    m_undo->PushMask(m_mask, MaskInfo(m_dirty, MaskInfo::MaskInfoEx(m_settings, m_blenderInitializer)));
}

} // namespace Orvane::PhotoCore::Painters
