#pragma once

#include "AppFrameworkExport.h"

namespace Orvane::App {

/// What kind of start this is, fixed for the run.
class APPFRAMEWORK_EXPORT ILaunchTypeProcessor
{
public:
    enum LaunchType
    {
        RegularLaunch = 0,
        FirstLaunch = 1,
    };

    virtual ~ILaunchTypeProcessor();

    /// FirstLaunch when the user starts the application for the first time.
    virtual int getApplicationLaunchType() const = 0;
    /// FirstLaunch when this product (this version line) starts for the first
    /// time on the machine.
    virtual int getProductLaunchType() const = 0;
};

} // namespace Orvane::App
