#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrushRemoveBackground.h"

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelCommonRemoveBackground.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterSelBrushRemoveBackground::PhotoCorePainterSelBrushRemoveBackground(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterSelBrush(initializer),
      m_removeSettings(dynamic_cast<const SettingsPainterSelCommonRemoveBackground&>(*m_settings))
{
}

PhotoCorePainterSelBrushRemoveBackground::~PhotoCorePainterSelBrushRemoveBackground() = default;

void PhotoCorePainterSelBrushRemoveBackground::Commit(bool force)
{
    if (!m_changed && !force)
        return;
    if (RestrictSelectionToOpaque(true))
        return;
    const MaskInfo info(m_dirty, MaskInfo::MaskInfoEx(m_settings, IndexedBlenderInitializer()));
    ApplyRemoveBackground(m_removeSettings, *m_drawer, *m_undo, (*m_brush)->GetIndex(), m_mask, info, false);
    CountPainted();
}

} // namespace Orvane::PhotoCore::Painters
