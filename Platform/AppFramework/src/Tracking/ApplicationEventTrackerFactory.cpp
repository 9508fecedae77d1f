#include "Tracking/ApplicationEventTrackerFactory.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Orvane::Tracking {

namespace {

struct TrackerFactoryState
{
    std::mutex mutex;
    std::vector<boost::intrusive_ptr<IApplicationTrackerWrapper>> wrappers;
};

TrackerFactoryState& TrackerFactory()
{
    static TrackerFactoryState state;
    return state;
}

} // namespace

void ApplicationEventTrackerFactory::AddWrapper(const boost::intrusive_ptr<IApplicationTrackerWrapper>& wrapper)
{
    if (!wrapper)
        return;
    std::lock_guard<std::mutex> lock(TrackerFactory().mutex);
    TrackerFactory().wrappers.push_back(wrapper);
}

void ApplicationEventTrackerFactory::RemoveWrapper(const boost::intrusive_ptr<IApplicationTrackerWrapper>& wrapper)
{
    std::lock_guard<std::mutex> lock(TrackerFactory().mutex);
    auto& wrappers = TrackerFactory().wrappers;
    wrappers.erase(std::remove(wrappers.begin(), wrappers.end(), wrapper), wrappers.end());
}

boost::intrusive_ptr<IApplicationTracker> ApplicationEventTrackerFactory::GetApplicationTracker()
{
    std::lock_guard<std::mutex> lock(TrackerFactory().mutex);
    const auto& wrappers = TrackerFactory().wrappers;
    return wrappers.empty() ? nullptr : boost::intrusive_ptr<IApplicationTracker>(wrappers.back());
}

} // namespace Orvane::Tracking
