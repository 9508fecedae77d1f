#include "Tracking/AppEventTrackerShim.h"

#include "PrefStoreManager/IProductSettingsManager.h"

namespace Orvane::Tracking {

AppEventTrackerShim::AppEventTrackerShim(std::shared_ptr<App::IProductSettingsManager> settings,
                                         AppEventTrackerShimExcludeFillers excludeFillers)
    : m_settings(std::move(settings)), m_excludeFillers(excludeFillers)
{
}

AppEventTrackerShim::~AppEventTrackerShim() = default;

void AppEventTrackerShim::SetSource(const boost::intrusive_ptr<IApplicationTracker>&)
{
}

} // namespace Orvane::Tracking
