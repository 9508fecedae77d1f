#pragma once

#include "AppFrameworkExport.h"

namespace Orvane::App {

/// Answers whether the machine can reach the internet; the application keeps
/// one in its context so that downloads and the survey ask the same thing.
class APPFRAMEWORK_EXPORT IInternetConnectionChecker
{
public:
    virtual ~IInternetConnectionChecker();
    virtual bool IsInternetConnectionAvailable() const = 0;
};

} // namespace Orvane::App
