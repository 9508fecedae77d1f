#include "App/Application/Startup/HighDpiFix.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>

namespace Orvane::App {

void HighDpiFix()
{
    const char* policy = std::getenv("ORVANE_DPI_POLICY");
    if (policy != nullptr && std::strcmp(policy, "NOSCALE") == 0)
        return;
    // There is no system-wide DPI awareness to declare here: Qt scales the
    // interface itself.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
}

void UseDesktopOpenGL()
{
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL, true);
}

} // namespace Orvane::App
