#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PreviewRequestManager.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/PreviewFrames.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/PreviewRequestManagerInternal.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/PreviewRequestTables.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"

#include "PhotoUtil/SortivoInt/IPreviewSimpleSource.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ZQtMediaUtil/ImageUtils.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QPixmap>
#include <QTimer>

#include <glog/logging.h>

#include <map>
#include <thread>

namespace Orvane::Glimmora {

using Details::ThreadWorkerParameter;
using Details::ThreadWorkerResult;

class PreviewRequestManager::Impl
{
public:
    /// A cache frame and the write time its file had when it was made.
    struct MemoryEntry
    {
        int64_t lastWriteTime = 0;
        boost::intrusive_ptr<Proc::IDataVideo> frame;
    };

    Impl(PreviewRequestManager* owner, const Proc::ICoreFactories* factories,
         std::shared_ptr<PhotoUtil::IPreviewSimpleSource> source)
        : m_owner(owner),
          m_source(std::move(source)),
          m_resizer(factories->GetEffectFactory()->CreateOneInputEffect(Proc::SettingsResizer::CLASS_ID,
                                                                        Proc::ImplNames::DEFAULT))
    {
        const unsigned count = Details::PreviewWorkerCount(std::thread::hardware_concurrency());
        for (unsigned i = 0; i < count; ++i)
            m_workers.push_back(std::make_unique<Details::PreviewRequestManagerInternal>(
                factories, "Preview requester #" + std::to_string(i), m_tables,
                [this](const ThreadWorkerResult& result) { OnResult(result); }));
        m_flushTimer.setInterval(1000);
        m_flushTimer.setSingleShot(true);
        QObject::connect(&m_flushTimer, &QTimer::timeout, [this] { Flush(); });
    }

    void Register(PhotoUtil::IPreviewRequester* requester, const QString& itemId, const ioPath& path, int width,
                  int height)
    {
        if (requester == nullptr || width <= 0 || height <= 0) {
            LOG(WARNING) << "A preview request of " << path.utf8string() << " at " << width << " x " << height
                         << " is refused";
            return;
        }
        const std::optional<int64_t> writeTime = Details::FileWriteTime(path);
        int32_t kind = ThreadWorkerParameter::THUMBNAIL_FIRST;
        if (const boost::intrusive_ptr<Proc::IDataVideo> cached = FindCached(path, writeTime)) {
            QPixmap preview;
            try {
                preview = m_imageUtils.FrameToPixmap(
                    Details::FitAndCrop(cached, uint32_t(width), uint32_t(height), false, *m_resizer));
            } catch (const std::exception& e) {
                // A stored frame that cannot be cut is no cache entry: the
                // file is decoded as if none were there.
                LOG(WARNING) << "The cached preview of " << path.utf8string() << " is unusable: " << e.what();
                m_memory.erase(path);
            }
            if (!preview.isNull()) {
                requester->OnPreviewReady(PhotoUtil::IPreviewRequester::Cached, preview);
                if (!requester->NonCachedRequired())
                    return;
                kind = ThreadWorkerParameter::REFRESH;
            }
        }
        if (!writeTime) {
            VLOG(20) << path.utf8string() << " not found";
            return;
        }
        const uint64_t id = requester->GetId();
        {
            std::lock_guard<std::mutex> lock(m_tables.requesterLock);
            // One request of a requester at a time: a later one is only
            // served from the caches.
            if (!m_tables.requesters.emplace(id, Details::PreviewRequestTables::Registration{requester, ++m_serial})
                     .second)
                return;
        }
        ThreadWorkerParameter job;
        job.requesterId = id;
        job.registration = m_serial;
        job.itemId = itemId;
        job.path = path;
        job.width = width;
        job.height = height;
        job.kind = kind;
        // A requester that goes within the delay (a tile scrolled past) costs
        // no decoding.
        QTimer::singleShot(50, m_owner, [this, job] {
            {
                std::lock_guard<std::mutex> lock(m_tables.requesterLock);
                // A request withdrawn and made again has timers of its own.
                if (!m_tables.IsCurrent(job.requesterId, job.registration))
                    return;
            }
            Queue(job);
        });
    }

    void Unregister(PhotoUtil::IPreviewRequester* requester)
    {
        if (requester == nullptr)
            return;
        std::lock_guard<std::mutex> lock(m_tables.requesterLock);
        m_tables.requesters.erase(requester->GetId());
    }

    void Reset() { m_memory.clear(); }

    void CleanupCache(const std::vector<ioPath>& paths)
    {
        std::vector<ioPath> existing;
        for (const ioPath& path : paths)
            if (Details::FileWriteTime(path))
                existing.push_back(path);
        if (existing.empty())
            return;
        for (const ioPath& path : existing)
            m_memory.erase(path);
        if (m_source)
            m_source->DeletePreviewCache(existing);
    }

private:
    /// The cache frame of the file, from memory or the persistent source,
    /// unless the file has changed since it was made. A frame of a file that
    /// is gone still serves.
    boost::intrusive_ptr<Proc::IDataVideo> FindCached(const ioPath& path, const std::optional<int64_t>& writeTime)
    {
        auto found = m_memory.find(path);
        if (found != m_memory.end() && writeTime && *writeTime != found->second.lastWriteTime) {
            m_memory.erase(found);
            found = m_memory.end();
        }
        if (found != m_memory.end())
            return found->second.frame;
        if (!m_source)
            return nullptr;
        const std::vector<PhotoUtil::IPreviewSimpleSource::CachedPreview> stored = m_source->GetPreviewCache({path});
        // A store entry without a frame has nothing to cut a preview from.
        if (stored.empty() || !stored.front().frame)
            return nullptr;
        if (writeTime && *writeTime != stored.front().lastWriteTime)
            return nullptr;
        m_memory[path] = MemoryEntry{stored.front().lastWriteTime, stored.front().frame};
        return stored.front().frame;
    }

    void Queue(const ThreadWorkerParameter& job)
    {
        auto task = std::make_unique<ThreadWorkerParameter>(job);
        task->raw = Details::IsRawFile(job.path) ? 1 : 0;
        m_workers[m_counter++ % m_workers.size()]->AddTask(std::move(task));
    }

    void OnResult(const ThreadWorkerResult& result)
    {
        PhotoUtil::IPreviewRequester* requester = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_tables.requesterLock);
            auto found = m_tables.requesters.find(result.requesterId);
            if (found != m_tables.requesters.end() && found->second.serial == result.registration) {
                requester = found->second.requester;
                // The request ends with this delivery; erased before it, so
                // that the requester may ask again from OnPreviewReady.
                if (result.status != ThreadWorkerResult::PRELIMINARY)
                    m_tables.requesters.erase(found);
            }
        }
        if (result.status == ThreadWorkerResult::DECODED && result.cacheFrame) {
            m_memory[result.path] = MemoryEntry{Details::FileWriteTime(result.path).value_or(0), result.cacheFrame};
            m_flushTimer.start();
        }
        if (requester == nullptr)
            return;
        const QPixmap preview = QPixmap::fromImage(result.preview);
        switch (result.status) {
        case ThreadWorkerResult::PRELIMINARY: {
            requester->OnPreviewReady(PhotoUtil::IPreviewRequester::Preliminary, preview);
            ThreadWorkerParameter next;
            next.requesterId = result.requesterId;
            next.registration = result.registration;
            next.itemId = result.itemId;
            next.path = result.path;
            next.width = result.width;
            next.height = result.height;
            next.kind = ThreadWorkerParameter::DECODE_AND_CACHE;
            Queue(next);
            break;
        }
        case ThreadWorkerResult::FAILED:
            requester->OnPreviewReady(PhotoUtil::IPreviewRequester::Failed, QPixmap());
            break;
        default:
            requester->OnPreviewReady(PhotoUtil::IPreviewRequester::Final, preview);
            break;
        }
    }

    void Flush()
    {
        std::vector<PhotoUtil::IPreviewSimpleSource::PreviewEntry> entries;
        {
            std::lock_guard<std::mutex> lock(m_tables.pendingLock);
            entries.swap(m_tables.pending);
        }
        if (!entries.empty() && m_source)
            m_source->AddPreview(entries);
    }

    // Destroyed from the last up: the timer and the memory cache, then the
    // workers (which use the tables), then the tables.
    PreviewRequestManager* const m_owner;
    const std::shared_ptr<PhotoUtil::IPreviewSimpleSource> m_source;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_resizer;
    Details::PreviewRequestTables m_tables;
    std::vector<std::unique_ptr<Details::PreviewRequestManagerInternal>> m_workers;
    std::map<ioPath, MemoryEntry> m_memory;
    uint64_t m_counter = 0;
    // Numbers the registrations; GUI thread only.
    uint64_t m_serial = 0;
    Util::ImageUtils m_imageUtils;
    QTimer m_flushTimer;
};

std::unique_ptr<PhotoUtil::ICache>
PreviewRequestManager::Create(const Proc::ICoreFactories* factories,
                              const std::shared_ptr<PhotoUtil::IPreviewSimpleSource>& source)
{
    return std::unique_ptr<PhotoUtil::ICache>(new PreviewRequestManager(factories, source));
}

PreviewRequestManager::PreviewRequestManager(const Proc::ICoreFactories* factories,
                                             const std::shared_ptr<PhotoUtil::IPreviewSimpleSource>& source)
    : m_impl(std::make_unique<Impl>(this, factories, source))
{
    using Ids = GlimmoraInt::IObjectsConnectorID;
    Util::ObjectsConnector::registerReceiver(
        Ids::REGISTER_PREVIEW_REQUEST, this,
        SLOT(OnRegisterRequest(PhotoUtil::IPreviewRequester*, const QString&, const ioPath&, int, int)), false);
    Util::ObjectsConnector::registerReceiver(Ids::UNREGISTER_PREVIEW_REQUEST, this,
                                             SLOT(OnUnregisterRequest(PhotoUtil::IPreviewRequester*)), false);
}

PreviewRequestManager::~PreviewRequestManager() = default;

void PreviewRequestManager::Reset()
{
    m_impl->Reset();
}

void PreviewRequestManager::CleanupCache(const std::vector<ioPath>& paths)
{
    m_impl->CleanupCache(paths);
}

void PreviewRequestManager::OnRegisterRequest(PhotoUtil::IPreviewRequester* requester, const QString& itemId,
                                              const ioPath& path, int width, int height)
{
    m_impl->Register(requester, itemId, path, width, height);
}

void PreviewRequestManager::OnUnregisterRequest(PhotoUtil::IPreviewRequester* requester)
{
    m_impl->Unregister(requester);
}

} // namespace Orvane::Glimmora
