#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/PreviewRequestManagerInternal.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/PreviewFrames.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/GeneralUtils.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IEffectFactory.h"

#include <glog/logging.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Orvane::Glimmora::Details {

namespace {

/// The formats the loader may hand out; the preview and cache paths take
/// each of them without a further conversion of the full picture.
Proc::SettingsColorspaceConverter PreviewLoaderFormats()
{
    return Proc::SettingsColorspaceConverter(
        std::vector<PixFmt>{PIX_FMT_BGR0, PIX_FMT_BGRA, PIX_FMT_RGB24, PIX_FMT_RGB0, PIX_FMT_RGBA, PIX_FMT_GRAY8},
        true);
}

boost::intrusive_ptr<Proc::IOneInputEffectVideo> CreatePreviewEffect(const Proc::ICoreFactories* factories,
                                                                     const std::string& classId)
{
    return factories->GetEffectFactory()->CreateOneInputEffect(classId, Proc::ImplNames::DEFAULT);
}

bool FileExists(const ioPath& path)
{
    std::error_code error;
    return std::filesystem::exists(path.native(), error);
}

/// A result that names the job, failed until the job gives more.
ThreadWorkerResult ResultOf(const ThreadWorkerParameter& job)
{
    ThreadWorkerResult result;
    result.requesterId = job.requesterId;
    result.registration = job.registration;
    result.itemId = job.itemId;
    result.path = job.path;
    result.width = job.width;
    result.height = job.height;
    result.raw = job.raw;
    result.status = ThreadWorkerResult::FAILED;
    return result;
}

} // namespace

PreviewRequestManagerInternal::PreviewRequestManagerInternal(const Proc::ICoreFactories* factories, std::string name,
                                                             PreviewRequestTables& tables, ResultHandler handler)
    : ThreadWorker(std::move(name)),
      m_tables(tables),
      m_handler(std::move(handler)),
      m_loader(factories, m_timer, PreviewLoaderFormats()),
      m_previewResizer(CreatePreviewEffect(factories, Proc::SettingsResizer::CLASS_ID)),
      m_cacheResizer(CreatePreviewEffect(factories, Proc::SettingsResizer::CLASS_ID)),
      m_converter(CreatePreviewEffect(factories, Proc::SettingsColorspaceConverter::CLASS_ID))
{
    Start(false);
}

PreviewRequestManagerInternal::~PreviewRequestManagerInternal()
{
    Stop();
    Clear();
}

void PreviewRequestManagerInternal::Push(ParamPtr&& job)
{
    if (job->raw == 0) {
        m_jobs.push_back(std::move(job));
        return;
    }
    // The queue is taken from its back: a RAW job goes in front of the
    // ordinary ones, behind the RAW jobs that came before it.
    auto ordinary =
        std::find_if(m_jobs.begin(), m_jobs.end(), [&](const ParamPtr& queued) { return queued->raw < job->raw; });
    if (ordinary == m_jobs.end()) {
        m_jobs.push_back(std::move(job));
        return;
    }
    std::swap(*ordinary, job);
    m_jobs.push_back(std::move(job));
}

void PreviewRequestManagerInternal::Pop(ParamPtr& job)
{
    if (m_jobs.empty())
        return;
    ParamPtr last = std::move(m_jobs.back());
    m_jobs.pop_back();
    std::lock_guard<std::mutex> lock(m_tables.requesterLock);
    if (m_tables.IsCurrent(last->requesterId, last->registration))
        job = std::move(last);
}

void PreviewRequestManagerInternal::Clear()
{
    m_jobs.clear();
}

bool PreviewRequestManagerInternal::HasTasks() const
{
    return !m_jobs.empty();
}

boost::intrusive_ptr<Proc::IDataVideo> PreviewRequestManagerInternal::Load(const ThreadWorkerParameter& job,
                                                                           int32_t& status) const
{
    status = ThreadWorkerResult::FAILED;
    if (!FileExists(job.path))
        return nullptr;
    boost::intrusive_ptr<Proc::IImageMetadata> metadata;
    try {
        metadata = GetMetadata(job.path);
    } catch (const std::exception& e) {
        // Damaged metadata still leaves a picture to show, unturned.
        VLOG(20) << "No metadata of " << job.path.utf8string() << ": " << e.what();
    }
    boost::intrusive_ptr<const Conf::IFormatCodecVideo> codec;
    if (job.kind == ThreadWorkerParameter::THUMBNAIL_FIRST && metadata) {
        const boost::intrusive_ptr<const IBlob> thumbnail = metadata->GetThumbnail();
        if (thumbnail && thumbnail->GetSize() > 0) {
            status = ThreadWorkerResult::PRELIMINARY;
            try {
                return m_loader.LoadFrame(nullptr, thumbnail, codec, metadata);
            } catch (const std::exception& e) {
                VLOG(20) << "The thumbnail of " << job.path.utf8string() << " does not decode: " << e.what();
                return nullptr;
            }
        }
    }
    try {
        boost::intrusive_ptr<Proc::IDataVideo> frame = m_loader.LoadFrame(nullptr, job.path, codec, metadata);
        if (frame)
            status = job.kind == ThreadWorkerParameter::REFRESH ? ThreadWorkerResult::REFRESHED
                                                                : ThreadWorkerResult::DECODED;
        return frame;
    } catch (const std::exception& e) {
        LOG(WARNING) << "No preview of " << job.path.utf8string() << ": " << e.what();
        return nullptr;
    }
}

ThreadWorkerResult PreviewRequestManagerInternal::Process(const ThreadWorkerParameter& job)
{
    ThreadWorkerResult result = ResultOf(job);
    const boost::intrusive_ptr<Proc::IDataVideo> frame = Load(job, result.status);
    if (!frame)
        return result;
    result.preview = m_imageUtils.FrameToImage(
        FitAndCrop(frame, uint32_t(job.width), uint32_t(job.height), true, *m_previewResizer));
    if (result.status == ThreadWorkerResult::DECODED) {
        result.cacheFrame = MakeCacheFrame(frame, *m_cacheResizer, *m_converter);
        std::lock_guard<std::mutex> lock(m_tables.pendingLock);
        m_tables.pending.push_back({job.itemId, job.path, result.cacheFrame});
    }
    return result;
}

void PreviewRequestManagerInternal::OnResult(const ThreadWorkerResult& result)
{
    m_forwarder.Forward([handler = m_handler, result] { handler(result); });
}

void PreviewRequestManagerInternal::OnException(const ParamPtr& job, std::exception_ptr)
{
    // The failure has been logged; the requester still waits for the last
    // delivery of its request, and would otherwise never make another.
    const ThreadWorkerResult failed = ResultOf(*job);
    m_forwarder.Forward([handler = m_handler, failed] { handler(failed); });
}

} // namespace Orvane::Glimmora::Details
