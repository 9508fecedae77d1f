#include "App/Application/CrashTracker/CrashTracker.h"

#include "App/Application/Details/ApplicationBuildInfo.h"
#include "ZQtUtil/ProcessInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

#include <glog/logging.h>

namespace Orvane::App {

ICrashTracker::~ICrashTracker() = default;

namespace {

QString PidKey(uint64_t pid)
{
    return QString::number(pid, 10);
}

// "yyMMdd-HHmmss-" and six random digits. The digits come from the global
// generator (seeded by the system): two instances started in the same second
// must not share an id.
std::string NewSessionId()
{
    const quint32 number = QRandomGenerator::global()->bounded(100000u, 1000000u);
    const QString id = QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd-HHmmss")) + QLatin1Char('-')
                       + QString::number(number, 10);
    return id.toStdString();
}

} // namespace

struct CrashTracker::Impl
{
    Impl() : settings(CrashTracker::SessionFilePath(), QSettings::IniFormat) {}

    QSettings settings;
    std::string sessionId;
    std::deque<std::string> badSessions;
    std::deque<std::string> interruptedSessions;

    void CloseOwnSession()
    {
        settings.remove(PidKey(QCoreApplication::applicationPid()));
        settings.sync();
    }
};

QString CrashTracker::SessionFilePath()
{
    const QString separator = QDir::separator();
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + separator + QStringLiteral("Orvane")
           + separator + QStringLiteral("glimmora ") + QString::fromLatin1(BuildInfo::ProductVersion) + separator
           + QFileInfo(QCoreApplication::applicationFilePath()).baseName() + QStringLiteral(".ini");
}

CrashTracker::CrashTracker(QCoreApplication* /*application*/) : m_impl(std::make_unique<Impl>())
{
    m_impl->sessionId = NewSessionId();
    const QString executable = QCoreApplication::applicationFilePath();
    for (const QString& key : m_impl->settings.allKeys()) {
        bool ok = false;
        const qulonglong pid = key.toULongLong(&ok, 10);
        // A key that names no process id cannot belong to a live instance.
        if (ok && Util::IsProcessRunning(pid, executable))
            continue;
        m_impl->badSessions.push_back(m_impl->settings.value(key).toString().toStdString());
        m_impl->settings.remove(key);
    }
    m_impl->settings.setValue(PidKey(QCoreApplication::applicationPid()), QString::fromStdString(m_impl->sessionId));
    m_impl->settings.sync();
}

CrashTracker::~CrashTracker()
{
    m_impl->CloseOwnSession();
}

bool CrashTracker::HasUnreportedCrash() const
{
    return !m_impl->badSessions.empty();
}

void CrashTracker::ClearHistory()
{
    m_impl->badSessions.clear();
    // Dead entries and this process's own go; the open sessions of other
    // running instances stay, so that their crashes are still noticed.
    const QString executable = QCoreApplication::applicationFilePath();
    const QString ownKey = PidKey(QCoreApplication::applicationPid());
    for (const QString& key : m_impl->settings.allKeys()) {
        bool ok = false;
        const qulonglong pid = key.toULongLong(&ok, 10);
        if (key == ownKey || !ok || !Util::IsProcessRunning(pid, executable))
            m_impl->settings.remove(key);
    }
    m_impl->settings.sync();
}

void CrashTracker::StopSession()
{
    m_impl->CloseOwnSession();
}

void CrashTracker::InterruptSession(uint64_t processId)
{
    const QString key = PidKey(processId);
    if (!m_impl->settings.contains(key)) {
        LOG(WARNING) << "The interrupted process does not have an open session";
        return;
    }
    m_impl->interruptedSessions.push_back(m_impl->settings.value(key).toString().toStdString());
    m_impl->settings.remove(key);
    m_impl->settings.sync();
}

std::string CrashTracker::SessionId() const
{
    return m_impl->sessionId;
}

std::deque<std::string> CrashTracker::BadSessionsList() const
{
    return m_impl->badSessions;
}

std::deque<std::string> CrashTracker::InterruptedSessions() const
{
    return m_impl->interruptedSessions;
}

} // namespace Orvane::App
