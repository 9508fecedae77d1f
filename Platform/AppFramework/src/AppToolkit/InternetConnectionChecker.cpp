#include "AppToolkit/InternetConnectionChecker.h"

#include "AppToolkit/InternetConnection.h"

namespace Orvane::App {

IInternetConnectionChecker::~IInternetConnectionChecker() = default;

bool InternetConnectionChecker::IsInternetConnectionAvailable() const
{
    return App::IsInternetConnectionAvailable();
}

} // namespace Orvane::App
