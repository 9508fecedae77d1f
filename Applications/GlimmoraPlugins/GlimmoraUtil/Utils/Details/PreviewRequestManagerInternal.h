#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/PreviewRequestTables.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/ThreadWorkerParameter.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/ThreadWorkerResult.h"

#include "PhotoUtil/ImageLoader/ImageLoader.h"
#include "PhotoUtil/Interfaces/Helpers/ThreadWorker.h"

#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylProperty/PerformanceTimer.h"
#include "ZQtMediaUtil/ImageUtils.h"
#include "ZQtUtil/FunctorExecutionForwarder.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::Glimmora::Details {

/// One preview worker thread of a PreviewRequestManager: it decodes files
/// (or their embedded thumbnails), cuts the previews, makes the cache frames
/// and hands each result to the GUI thread. Jobs of ordinary files run
/// before those of camera-RAW files, the newest first; jobs whose requester
/// has gone are dropped unprocessed.
class PreviewRequestManagerInternal final : public PhotoUtil::ThreadWorker<ThreadWorkerParameter, ThreadWorkerResult>
{
public:
    typedef std::function<void(const ThreadWorkerResult&)> ResultHandler;

    /// Made on the GUI thread, where `handler` runs; starts its thread.
    /// `tables` must outlive the worker.
    PreviewRequestManagerInternal(const Proc::ICoreFactories* factories, std::string name, PreviewRequestTables& tables,
                                  ResultHandler handler);
    /// Lets the job in progress finish; queued jobs are dropped and results
    /// not yet delivered are lost.
    ~PreviewRequestManagerInternal() override;

private:
    void Push(ParamPtr&& job) override;
    void Pop(ParamPtr& job) override;
    void Clear() override;
    bool HasTasks() const override;
    ThreadWorkerResult Process(const ThreadWorkerParameter& job) override;
    void OnResult(const ThreadWorkerResult& result) override;
    void OnException(const ParamPtr& job, std::exception_ptr error) override;

    /// The frame of the job with the status it gives.
    boost::intrusive_ptr<Proc::IDataVideo> Load(const ThreadWorkerParameter& job, int32_t& status) const;

    Core::PerformanceTimer m_timer;
    std::vector<ParamPtr> m_jobs;
    Util::FunctorExecutionForwarder m_forwarder;
    Util::ImageUtils m_imageUtils;
    PreviewRequestTables& m_tables;
    const ResultHandler m_handler;
    PhotoUtil::ImageLoader m_loader;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_previewResizer;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_cacheResizer;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_converter;
};

} // namespace Orvane::Glimmora::Details
