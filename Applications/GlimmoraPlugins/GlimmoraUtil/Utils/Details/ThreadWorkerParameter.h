#pragma once

#include "XylFilesystem/ioPath.h"

#include <QString>

#include <cstdint>

namespace Orvane::Glimmora::Details {

/// One decoding job of a preview worker.
struct ThreadWorkerParameter
{
    /// What the job decodes and keeps.
    enum Kind : int32_t
    {
        /// The embedded thumbnail when the file has one, else the file, cached.
        THUMBNAIL_FIRST = 0,
        /// The file again after a cached preview; the caches stay as they are.
        REFRESH = 1,
        /// The file, cached.
        DECODE_AND_CACHE = 2,
    };

    uint64_t requesterId = 0;
    /// The registration of the request the job serves.
    uint64_t registration = 0;
    QString itemId;
    ioPath path;
    int32_t width = 0;
    int32_t height = 0;
    int32_t kind = THUMBNAIL_FIRST;
    /// 1 for a camera-RAW file: those wait behind the others.
    int32_t raw = 0;
};

} // namespace Orvane::Glimmora::Details
