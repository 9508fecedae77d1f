#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/DroppedDownloadWait.h"

#include "Applications/PhotoCore/Core/DownloadExceptionGlimmora.h"
#include "ZQtDownloadManager/DownloadManager.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <boost/assert/source_location.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

namespace Orvane::Glimmora {

DroppedDownloadWait::DroppedDownloadWait(PhotoCore::PhotoCoreError& result, QEventLoop& loop, Completion completion)
    : m_result(result), m_loop(loop), m_completion(std::move(completion))
{
}

DroppedDownloadWait::~DroppedDownloadWait() = default;

void DroppedDownloadWait::Connect(Util::DownloadManager* manager, QTimer* timer)
{
    connect(manager, &Util::DownloadManager::Progress, this, &DroppedDownloadWait::OnProgress, Qt::DirectConnection);
    connect(manager, &Util::DownloadManager::DownloadComplete, this, &DroppedDownloadWait::OnComplete,
            Qt::DirectConnection);
    connect(timer, &QTimer::timeout, this, &DroppedDownloadWait::OnTimeout, Qt::DirectConnection);
}

void DroppedDownloadWait::OnProgress(double fraction, const QUrl&)
{
    if (fraction < m_nextProgress)
        return;
    m_nextProgress = fraction + 0.05;
    VLOG(30) << "Progress: " << static_cast<int>(fraction * 100 + 0.5) << "%";
}

void DroppedDownloadWait::OnTimeout()
{
    m_result = PhotoCore::DOWNLOAD_TIMEOUT;
    LOG(WARNING) << "Timeout expired";
    m_loop.quit();
}

void DroppedDownloadWait::OnComplete(int result, const QUrl& url, const QString& text)
{
    if (m_completion)
        m_completion(result, url, text);
}

void DroppedDownloadWait::NotifyFinishedLater(QObject* context, std::function<void()> notify)
{
    QTimer::singleShot(FINISHED_NOTICE_MILLISECONDS, context, std::move(notify));
}

void DroppedDownloadWait::ThrowDownloadFailure(PhotoCore::PhotoCoreError result, const char* function, const char* file,
                                               int line)
{
    boost::throw_exception(PhotoCore::DownloadExceptionGlimmora(result)
                               << TagDescription("Cannot open uri") << TagCallStack(GetCallStack()),
                           boost::source_location(file, static_cast<boost::uint_least32_t>(line), function));
}

} // namespace Orvane::Glimmora
