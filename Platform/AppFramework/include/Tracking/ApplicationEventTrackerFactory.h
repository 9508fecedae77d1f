#pragma once

#include "Tracking/IApplicationTrackerWrapper.h"

namespace Orvane::Tracking {

/// Where the application's trackers are registered and found.
class APPFRAMEWORK_EXPORT ApplicationEventTrackerFactory
{
public:
    static void AddWrapper(const boost::intrusive_ptr<IApplicationTrackerWrapper>& wrapper);
    /// Forgets the wrapper; the owner calls it before letting it go.
    static void RemoveWrapper(const boost::intrusive_ptr<IApplicationTrackerWrapper>& wrapper);
    /// The wrapper added last and not removed; null when there is none.
    static boost::intrusive_ptr<IApplicationTracker> GetApplicationTracker();

    ApplicationEventTrackerFactory() = delete;
};

} // namespace Orvane::Tracking
