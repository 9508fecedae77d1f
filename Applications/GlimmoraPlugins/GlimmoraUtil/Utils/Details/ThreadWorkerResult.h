#pragma once

#include "ProcBridge/IDataVideo.h"
#include "XylFilesystem/ioPath.h"

#include <QImage>
#include <QString>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Glimmora::Details {

/// What a preview worker made of a job.
struct ThreadWorkerResult
{
    enum Status : int32_t
    {
        /// From the embedded thumbnail; the file's decode follows.
        PRELIMINARY = 0,
        /// Decoded by a refresh job.
        REFRESHED = 1,
        /// Decoded and cached.
        DECODED = 2,
        FAILED = 3,
    };

    uint64_t requesterId = 0;
    uint64_t registration = 0;
    QString itemId;
    ioPath path;
    int32_t width = 0;
    int32_t height = 0;
    int32_t status = FAILED;
    int32_t raw = 0;
    /// An image, not a pixmap: pixmaps belong to the GUI thread, which makes
    /// one when it delivers. Null when nothing was decoded.
    QImage preview;
    /// Set only with DECODED.
    boost::intrusive_ptr<Proc::IDataVideo> cacheFrame;
};

} // namespace Orvane::Glimmora::Details
