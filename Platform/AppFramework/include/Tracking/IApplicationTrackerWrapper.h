#pragma once

#include "Tracking/IApplicationTracker.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Tracking {

/// A tracker that stands in front of another one, its source.
class APPFRAMEWORK_EXPORT IApplicationTrackerWrapper : public virtual IApplicationTracker
{
public:
    virtual void SetSource(const boost::intrusive_ptr<IApplicationTracker>& source) = 0;

protected:
    ~IApplicationTrackerWrapper() override;
};

} // namespace Orvane::Tracking
