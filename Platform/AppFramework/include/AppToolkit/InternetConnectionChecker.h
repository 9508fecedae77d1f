#pragma once

#include "AppFrameworkExport.h"
#include "AppToolkit/IInternetConnectionChecker.h"

namespace Orvane::App {

/// The checker the application keeps by default: it answers through
/// `App::IsInternetConnectionAvailable`, so a check replaced there for a test
/// or an installation behind a proxy decides here as well.
class APPFRAMEWORK_EXPORT InternetConnectionChecker : public IInternetConnectionChecker
{
public:
    bool IsInternetConnectionAvailable() const override;
};

} // namespace Orvane::App
