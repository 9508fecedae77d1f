#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothRemoveBackground.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/UndoTransactionGuard.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Painters/Details/SegmentationOutline.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterSelSmoothRemoveBackground::PhotoCorePainterSelSmoothRemoveBackground(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterSelSmooth(initializer),
      m_blenderInitializer(m_undo->GetMaskInfo(static_cast<int>(Const::NO_VALUE)).ex.blenderInitializer)
{
}

PhotoCorePainterSelSmoothRemoveBackground::~PhotoCorePainterSelSmoothRemoveBackground() = default;

void PhotoCorePainterSelSmoothRemoveBackground::Start(int x, int y)
{
    PhotoCorePainterSelSmooth::Start(x, y);
    const MaskInfo& current = m_undo->GetMaskInfo(static_cast<int>(Const::NO_VALUE));
    if (!Details::IsIndexedSegmentationMask(current))
        return;
    Details::RebuildSoftFromSegmentation(m_factories, *m_drawer, Details::SegmentationSmoothingOf(current), m_mask,
                                         m_dirty);
    m_statistic.SetName(std::string());
}

void PhotoCorePainterSelSmoothRemoveBackground::Commit(bool force)
{
    if (!m_changed && !force)
        return;
    if (RestrictSelectionToOpaque(true))
        return;
    // The guard ends the transaction on every way out: an exception of the
    // push must not leave the history inside a transaction for ever.
    RAII::UndoTransactionGuard transaction(*m_undo->GetTransactionManager(), true);
    m_undo->PushMask(m_mask, MaskInfo(m_dirty, MaskInfo::MaskInfoEx(m_smoothSettings->Clone(), m_blenderInitializer)));
}

} // namespace Orvane::PhotoCore::Painters
