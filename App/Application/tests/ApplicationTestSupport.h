#pragma once

#include "TestSupport/Basics/LogCapture.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace Orvane::App {
class Application;
class ILifetimeManager;
} // namespace Orvane::App

namespace Orvane::Testing {

/// The test program's own path, for child processes.
QString TestProgram();

/// Creates the one App::Application of a test (offscreen) and destroys it at
/// the end of the scope.
class ScopedApplication
{
public:
    explicit ScopedApplication(const std::shared_ptr<App::ILifetimeManager>& lifetime, bool withAppMutex = false);
    ~ScopedApplication();

    App::Application& operator*() const { return *m_app; }
    App::Application* operator->() const { return m_app.get(); }

private:
    std::unique_ptr<App::Application> m_app;
};

/// A child run of this program in one of the modes of ApplicationTestMain.
/// Killed (SIGKILL) at destruction when still running.
class ChildProgram
{
public:
    explicit ChildProgram(const QStringList& arguments);
    ~ChildProgram();

    /// Waits for one line of the child's output (without its end of line).
    std::string ReadLine(int timeoutMs = 10000);
    void Kill();
    qint64 ProcessId() const;
    /// The exit code, or -1 when it did not end in time.
    int WaitForExit(int timeoutMs = 10000);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::Testing
