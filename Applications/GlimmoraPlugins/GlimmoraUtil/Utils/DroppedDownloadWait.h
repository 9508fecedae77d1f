#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QEventLoop;
class QTimer;

namespace Orvane::Util {
class DownloadManager;
}

namespace Orvane::Glimmora {

/// What a drop handler does while it waits for a dropped link to download:
/// a progress line at most every 5 %, a give-up after the wait timer with
/// DOWNLOAD_TIMEOUT, the completion handed on, and the failure packaged as
/// the exception the user interface shows. The result and the loop belong
/// to the handler and must outlive this object.
/// @code
/// PhotoCore::PhotoCoreError result = PhotoCore::DOWNLOAD_ERROR;
/// QEventLoop loop;
/// DroppedDownloadWait wait(result, loop, [&](int error, const QUrl& url, const QString& file) { ... });
/// QTimer timer;
/// wait.Connect(manager, &timer);
/// manager->Download(url, QString());
/// timer.start(DroppedDownloadWait::WAIT_MILLISECONDS);
/// loop.exec();
/// @endcode
class GLIMMORAUTIL_EXPORT DroppedDownloadWait : public QObject
{
    Q_OBJECT

public:
    static constexpr int WAIT_MILLISECONDS = 5000;
    static constexpr int FINISHED_NOTICE_MILLISECONDS = 700;

    using Completion = std::function<void(int result, const QUrl& url, const QString& text)>;

    DroppedDownloadWait(PhotoCore::PhotoCoreError& result, QEventLoop& loop, Completion completion);
    ~DroppedDownloadWait() override;

    /// Direct connections, as the actions run inside the handler's wait.
    void Connect(Util::DownloadManager* manager, QTimer* timer);

    void OnProgress(double fraction, const QUrl& url);
    void OnTimeout();
    void OnComplete(int result, const QUrl& url, const QString& text);

    /// Calls notify once, FINISHED_NOTICE_MILLISECONDS later, unless the
    /// context is gone by then.
    static void NotifyFinishedLater(QObject* context, std::function<void()> notify);
    /// Throws DownloadExceptionGlimmora with the result, "Cannot open uri"
    /// and the call stack, from the caller's location.
    [[noreturn]] static void ThrowDownloadFailure(PhotoCore::PhotoCoreError result, const char* function,
                                                  const char* file, int line);

private:
    PhotoCore::PhotoCoreError& m_result;
    QEventLoop& m_loop;
    Completion m_completion;
    double m_nextProgress = 0.05;
};

} // namespace Orvane::Glimmora
