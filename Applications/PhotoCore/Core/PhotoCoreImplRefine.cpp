#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"

namespace Orvane::PhotoCore {

Painters::RefineWorker& PhotoCoreImpl::GetRefineWorker()
{
    // The paint entry calls the undo engine under the paint mutex; a refine
    // records under it too, so that it never overlaps a stroke.
    m_refineWorker.SetUndoMutex(m_paintMutex);
    m_refineWorker.SetErrorHandler([this](std::exception_ptr error) {
        PublishThrow(std::move(error), IStatisticsEventHandler::NAME_BACKGROUND_RM);
    });
    return m_refineWorker;
}

} // namespace Orvane::PhotoCore
