#include "App/Application/Windowing/OpenWindowWaiter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <atomic>

namespace Orvane::App {

namespace {

bool AnyTopLevelWindowVisible()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->type() != Qt::Desktop)
            return true;
    return false;
}

// Keeps, on the GUI thread, whether a top-level window of the process is
// visible: it watches the show and hide events of the windows.
class WindowVisibilityWatcher : public QObject
{
public:
    explicit WindowVisibilityWatcher(std::shared_ptr<std::atomic<bool>> visible) : m_visible(std::move(visible)) {}

    void Watch()
    {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->installEventFilter(this);
        Update();
    }

    void Update() { *m_visible = AnyTopLevelWindowVisible(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            if (event->type() == QEvent::Show && window->parent() == nullptr && window->type() != Qt::Desktop)
                *m_visible = true;
            else
                // The window may still count as visible while its hide event
                // is delivered: look again afterwards.
                QTimer::singleShot(0, this, [this]() { Update(); });
        }
        return false;
    }

private:
    std::shared_ptr<std::atomic<bool>> m_visible;
};

} // namespace

struct OpenWindowWaiter::Impl
{
    int passes = 40;
    int intervalMs = 300;
    std::atomic<bool> waiting{false};
    std::shared_ptr<std::atomic<bool>> windowVisible = std::make_shared<std::atomic<bool>>(false);
    QThread thread;
    WindowVisibilityWatcher* watcher = nullptr;
};

OpenWindowWaiter::OpenWindowWaiter() : OpenWindowWaiter(40, 300)
{
}

OpenWindowWaiter::OpenWindowWaiter(int passes, int intervalMs) : m_impl(std::make_unique<Impl>())
{
    m_impl->passes = passes;
    m_impl->intervalMs = intervalMs;
    m_impl->watcher = new WindowVisibilityWatcher(m_impl->windowVisible);
    QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && application->thread() != QThread::currentThread()) {
        m_impl->watcher->moveToThread(application->thread());
        QMetaObject::invokeMethod(
            m_impl->watcher, [watcher = m_impl->watcher]() { watcher->Watch(); }, Qt::QueuedConnection);
    } else {
        m_impl->watcher->Watch();
    }

    moveToThread(&m_impl->thread);
    connect(&m_impl->thread, &QThread::started, this, &OpenWindowWaiter::WaitLoop);
    connect(this, &OpenWindowWaiter::Finished, &m_impl->thread, &QThread::quit);
}

OpenWindowWaiter::~OpenWindowWaiter()
{
    m_impl->waiting = false;
    m_impl->thread.quit();
    m_impl->thread.wait();
    if (m_impl->watcher->thread() == QThread::currentThread())
        delete m_impl->watcher;
    else
        m_impl->watcher->deleteLater();
}

void OpenWindowWaiter::Start()
{
    m_impl->waiting = true;
    m_impl->thread.start(QThread::InheritPriority);
}

void OpenWindowWaiter::WaitLoop()
{
    for (int pass = 0; pass < m_impl->passes && m_impl->waiting; ++pass) {
        if (*m_impl->windowVisible)
            m_impl->waiting = false;
        QThread::msleep(static_cast<unsigned long>(m_impl->intervalMs));
    }
    emit Finished();
}

} // namespace Orvane::App
