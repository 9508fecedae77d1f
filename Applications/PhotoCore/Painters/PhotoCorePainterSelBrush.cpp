#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrush.h"

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterSelBrush::PhotoCorePainterSelBrush(const Initializer& initializer)
    : PhotoCorePainterSelBrush(initializer, false)
{
}

PhotoCorePainterSelBrush::PhotoCorePainterSelBrush(const Initializer& initializer, bool freshMask)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterBrush(initializer, (*initializer.blendersFactory)->Create(IndexedBlenderInitializer()),
                            freshMask),
      m_settings(*initializer.settings)
{
}

PhotoCorePainterSelBrush::~PhotoCorePainterSelBrush() = default;

Blender::IBlender::Initializer PhotoCorePainterSelBrush::IndexedBlenderInitializer()
{
    return Blender::IBlender::Initializer(Blender::IBlender::Initializer::Palette, Proc::Color::Black(0), false);
}

IPhotoCorePainter::PaintPatch PhotoCorePainterSelBrush::PaintXY(int x, int y)
{
    return PaintStrokeStep(x, y, WriteRule::Replace);
}

void PhotoCorePainterSelBrush::Commit(bool force)
{
    if (!m_changed && !force)
        return;
    if (RestrictSelectionToOpaque(true))
        return;
    RecordIndexedMask();
}

void PhotoCorePainterSelBrush::RecordIndexedMask()
{
    m_undo->PushMask(m_mask, MaskInfo(m_dirty, MaskInfo::MaskInfoEx(m_settings, IndexedBlenderInitializer())));
}

} // namespace Orvane::PhotoCore::Painters
