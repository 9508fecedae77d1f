#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"

namespace Orvane::PhotoCore {

Painters::RefineWorker& PhotoCoreImpl::GetRefineWorker()
{
    m_refineWorker.SetErrorHandler([this](std::exception_ptr error) {
        PublishThrow(std::move(error), IStatisticsEventHandler::NAME_BACKGROUND_RM);
    });
    return m_refineWorker;
}

} // namespace Orvane::PhotoCore
