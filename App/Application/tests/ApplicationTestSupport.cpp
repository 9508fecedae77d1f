#include "App/Application/tests/ApplicationTestSupport.h"

#include "App/Application/Application.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace Orvane::Testing {

namespace {

int g_argc = 1;
char g_program[] = "ApplicationTests";
char* g_argv[] = {g_program, nullptr};

} // namespace

QString TestProgram()
{
    return QString::fromLocal8Bit(qgetenv("ORVANE_TEST_PROGRAM"));
}

ScopedApplication::ScopedApplication(const std::shared_ptr<App::ILifetimeManager>& lifetime, bool withAppMutex)
{
    g_argc = 1;
    if (withAppMutex)
        m_app = std::make_unique<App::Application>(g_argc, g_argv, lifetime);
    else
        m_app = std::make_unique<App::Application>(g_argc, g_argv, lifetime, App::Application::DISABLE_APP_MUTEX);
}

ScopedApplication::~ScopedApplication()
{
    // Let deleteLater and queued work of this test end with its application.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_app.reset();
    // The names are process-wide and outlive the application object; a later
    // test (or child process) expects the executable's name again.
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QString());
    QCoreApplication::setApplicationVersion(QString());
}

struct ChildProgram::Impl
{
    QProcess process;
};

ChildProgram::ChildProgram(const QStringList& arguments) : m_impl(std::make_unique<Impl>())
{
    m_impl->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_impl->process.start(TestProgram(), arguments);
    if (!m_impl->process.waitForStarted(10000))
        ADD_FAILURE() << "Cannot start " << TestProgram().toStdString();
}

ChildProgram::~ChildProgram()
{
    Kill();
}

std::string ChildProgram::ReadLine(int timeoutMs)
{
    QProcess& process = m_impl->process;
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(timeoutMs)) {
            ADD_FAILURE() << "No line from the child program";
            return std::string();
        }
    }
    return QString::fromUtf8(process.readLine()).trimmed().toStdString();
}

void ChildProgram::Kill()
{
    if (m_impl->process.state() != QProcess::NotRunning) {
        m_impl->process.kill();
        m_impl->process.waitForFinished(10000);
    }
}

qint64 ChildProgram::ProcessId() const
{
    return m_impl->process.processId();
}

int ChildProgram::WaitForExit(int timeoutMs)
{
    m_impl->process.closeWriteChannel();
    if (!m_impl->process.waitForFinished(timeoutMs))
        return -1;
    return m_impl->process.exitStatus() == QProcess::NormalExit ? m_impl->process.exitCode() : -1;
}

} // namespace Orvane::Testing
