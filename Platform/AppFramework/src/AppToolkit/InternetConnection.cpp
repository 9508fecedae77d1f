#include "AppToolkit/InternetConnection.h"

#include <QNetworkInterface>

namespace Orvane::App {

namespace {

std::function<bool()>& ConnectionCheck()
{
    static std::function<bool()> check;
    return check;
}

bool AnyInterfaceUp()
{
    for (const QNetworkInterface& network : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = network.flags();
        if ((flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::IsRunning)
            && !(flags & QNetworkInterface::IsLoopBack) && !network.addressEntries().isEmpty())
            return true;
    }
    return false;
}

} // namespace

bool IsInternetConnectionAvailable()
{
    return ConnectionCheck() ? ConnectionCheck()() : AnyInterfaceUp();
}

void SetInternetConnectionCheck(std::function<bool()> check)
{
    ConnectionCheck() = std::move(check);
}

} // namespace Orvane::App
