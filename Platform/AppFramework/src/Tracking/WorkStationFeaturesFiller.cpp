#include "Tracking/Fillers/WorkStationFeaturesFiller.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QThread>

#include <unistd.h>

namespace Orvane::Tracking::Fillers {

const char* const WorkStationFeaturesFiller::KEY_OS_NAME = "OS_NAME";
const char* const WorkStationFeaturesFiller::KEY_CPU_CORES = "CPU_CORES";
const char* const WorkStationFeaturesFiller::KEY_MEMORY_MB = "MEMORY_MB";
const char* const WorkStationFeaturesFiller::KEY_SCREENS = "SCREENS";
const char* const WorkStationFeaturesFiller::KEY_SCREEN_RESOLUTION = "SCREEN_RESOLUTION";

namespace {

long long PhysicalMemoryMiB()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return static_cast<long long>(pages) * pageSize / (1024 * 1024);
}

} // namespace

WorkStationFeaturesFiller::WorkStationFeaturesFiller() = default;

WorkStationFeaturesFiller::~WorkStationFeaturesFiller() = default;

void WorkStationFeaturesFiller::appendParams(std::map<std::string, std::string>& parameters)
{
    parameters[KEY_OS_NAME] = QSysInfo::prettyProductName().toStdString();
    parameters[KEY_CPU_CORES] = std::to_string(QThread::idealThreadCount());
    parameters[KEY_MEMORY_MB] = std::to_string(PhysicalMemoryMiB());
    // QGuiApplication's screens exist only with a GUI application; a command
    // line run reports none instead of crashing.
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    const QList<QScreen*> screens = gui ? QGuiApplication::screens() : QList<QScreen*>();
    parameters[KEY_SCREENS] = std::to_string(screens.size());
    const QScreen* primary = gui ? QGuiApplication::primaryScreen() : nullptr;
    parameters[KEY_SCREEN_RESOLUTION] =
        primary ? std::to_string(primary->size().width()) + "x" + std::to_string(primary->size().height())
                : std::string();
}

} // namespace Orvane::Tracking::Fillers
