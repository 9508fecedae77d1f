#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/GeneralUtils.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/FirstStart.h"

#include "App/Application/Application.h"
#include "Applications/PhotoCore/CoreSettings/MetadataSettings.h"
#include "PhotoUtil/ImageLoader/ImageLoader.h"

#include <QCoreApplication>

#include <ctime>
#include <iomanip>
#include <sstream>

namespace Orvane::Glimmora {

uint64_t GenerateRequestId()
{
    static uint64_t counter = 0;
    return ++counter;
}

boost::intrusive_ptr<Proc::IImageMetadata> GetMetadata(const ioPath& path)
{
    PhotoCore::MetadataSettings settings;
    settings.CreateMetadata(path, nullptr);
    return settings.GetMetadata();
}

Conf::FrameInfo GetFrameInfo(const Proc::ICoreFactories* factories, const ioPath& path)
{
    return PhotoUtil::ImageLoader::GetFrameInfo(factories, path, GetMetadata(path));
}

int GetDaysPassedFromFirstLanch()
{
    const QDateTime now = QDateTime::currentDateTime();
    const std::string nowText = now.toString(Qt::TextDate).toStdString();
    std::string stored = nowText;
    // Tools and tests run without the application object or its settings:
    // they have no first start to count from.
    auto* app = qobject_cast<App::Application*>(QCoreApplication::instance());
    if (app != nullptr) {
        if (std::shared_ptr<App::IProductSettingsManager> settings = app->GetProductSettingsManager())
            stored = settings->GetString(Details::DATE_OF_FIRST_START, nowText);
    }
    return Details::DaysFromFirstStart(stored, now);
}

namespace Details {

int DaysFromFirstStart(const std::string& stored, const QDateTime& now)
{
    std::tm fields{};
    std::istringstream in(stored);
    in.imbue(std::locale::classic());
    in >> std::get_time(&fields, "%D %T");
    QDateTime start;
    if (in.fail()) {
        start = QDateTime::fromString(QString::fromStdString(stored), Qt::TextDate);
        if (!start.isValid())
            start = now;
    } else {
        fields.tm_isdst = 0;
        const std::time_t seconds = std::mktime(&fields);
        start = seconds == static_cast<std::time_t>(-1) ? now : QDateTime::fromSecsSinceEpoch(seconds);
    }
    return static_cast<int>(start.daysTo(now));
}

} // namespace Details

} // namespace Orvane::Glimmora
