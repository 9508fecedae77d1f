#include "Applications/PhotoCore/Painters/PhotoCorePainterSelLassoRemoveBackground.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmooth.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ProcBridge/IDataVideo.h"

#include <typeinfo>

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterSelLassoRemoveBackground::PhotoCorePainterSelLassoRemoveBackground(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterSelSmoothLasso(initializer),
      m_settings(&dynamic_cast<const SettingsPainterSelSmooth&>(**initializer.settings)),
      m_blenderInitializer(m_undo->GetMaskInfo(static_cast<int>(Const::NO_VALUE)).ex.blenderInitializer)
{
}

PhotoCorePainterSelLassoRemoveBackground::~PhotoCorePainterSelLassoRemoveBackground() = default;

void PhotoCorePainterSelLassoRemoveBackground::Commit(bool force)
{
    MergeOutline(m_settings->GetIsEraser());
    if (!m_changed && !force)
        return;
    if (RestrictSelectionToOpaque(true))
        return;
    m_undo->PushMask(m_mask, MaskInfo(m_dirty, MaskInfo::MaskInfoEx(m_settings->Clone(), m_blenderInitializer)));
}

} // namespace Orvane::PhotoCore::Painters
