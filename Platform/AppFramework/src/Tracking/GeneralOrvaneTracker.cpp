#include "Tracking/GeneralOrvaneTracker.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace Orvane::Tracking {

const char* const GeneralOrvaneTracker::SID = "SID";
const char* const GeneralOrvaneTracker::APP_FAILED = "APP_FAILED";
const char* const GeneralOrvaneTracker::APP_EXIT = "APP_EXIT";
const char* const GeneralOrvaneTracker::APP_EVERY_START = "APP_EVERY_START";
const char* const GeneralOrvaneTracker::APP_FIRST_START = "APP_FIRST_START";

GeneralOrvaneTracker::GeneralOrvaneTracker() = default;

GeneralOrvaneTracker::~GeneralOrvaneTracker() = default;

bool GeneralOrvaneTracker::Initialize(const std::string&, const Core::Version&, const std::string&,
                                      const std::string& dumpPath, std::shared_ptr<App::ILoggerFactory>)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_initialized = true;
    m_dumpPath = dumpPath;
    return true;
}

bool GeneralOrvaneTracker::Deinitialize()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_initialized = false;
    return true;
}

bool GeneralOrvaneTracker::IsInitialized() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_initialized;
}

bool GeneralOrvaneTracker::TrackEvent(const std::string& name, const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_initialized)
        return false;
    if (m_dumpPath.empty())
        return true;

    Parameters all = m_forAllEvents;
    for (const auto& entry : parameters)
        all[entry.first] = entry.second;
    QJsonObject values;
    for (const auto& entry : all)
        values.insert(QString::fromStdString(entry.first), QString::fromStdString(entry.second));
    QJsonObject line;
    line.insert("event", QString::fromStdString(name));
    line.insert("parameters", values);

    QFile file(QString::fromStdString(m_dumpPath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray text = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    return file.write(text) == text.size();
}

bool GeneralOrvaneTracker::TrackException(const std::string&, const std::string&, const std::string&)
{
    return IsInitialized();
}

void GeneralOrvaneTracker::AddParametersForAllTrackEvent(const Parameters& parameters)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : parameters)
        m_forAllEvents[entry.first] = entry.second;
}

} // namespace Orvane::Tracking
