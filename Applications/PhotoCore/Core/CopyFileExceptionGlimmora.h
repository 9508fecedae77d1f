#pragma once

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "GlimmoraPhotoCoreExport.h"
#include "XylFilesystem/ioPath.h"

namespace Orvane::PhotoCore {

/// A file could not be copied.
class GLIMMORAPHOTOCORE_EXPORT CopyFileExceptionGlimmora : public virtual PhotoCoreException
{
public:
    /// Code COPY_FILE_ERROR, and the path in UTF-8 as TagFilename.
    explicit CopyFileExceptionGlimmora(const ioPath& path);
    CopyFileExceptionGlimmora(const CopyFileExceptionGlimmora& other);
    CopyFileExceptionGlimmora(CopyFileExceptionGlimmora&& other) noexcept;
    CopyFileExceptionGlimmora& operator=(const CopyFileExceptionGlimmora& other);
    CopyFileExceptionGlimmora& operator=(CopyFileExceptionGlimmora&& other) noexcept;
    ~CopyFileExceptionGlimmora() override;
};

} // namespace Orvane::PhotoCore
