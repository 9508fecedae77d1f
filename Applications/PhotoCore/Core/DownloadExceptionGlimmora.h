#pragma once

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// A download did not complete: no connection, a time-out or another failure.
class GLIMMORAPHOTOCORE_EXPORT DownloadExceptionGlimmora : public virtual PhotoCoreException
{
public:
    /// The code of the download's failure.
    explicit DownloadExceptionGlimmora(PhotoCoreError error);
    DownloadExceptionGlimmora(const DownloadExceptionGlimmora& other);
    DownloadExceptionGlimmora(DownloadExceptionGlimmora&& other) noexcept;
    DownloadExceptionGlimmora& operator=(const DownloadExceptionGlimmora& other);
    DownloadExceptionGlimmora& operator=(DownloadExceptionGlimmora&& other) noexcept;
    ~DownloadExceptionGlimmora() override;
};

} // namespace Orvane::PhotoCore
