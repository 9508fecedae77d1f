#pragma once

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "GlimmoraPhotoCoreExport.h"
#include "XylFilesystem/ioPath.h"

namespace Orvane::PhotoCore {

/// A file could not be saved.
class GLIMMORAPHOTOCORE_EXPORT SaveFileExceptionGlimmora : public virtual PhotoCoreException
{
public:
    /// Code SAVE_FILE_ERROR, and the path in UTF-8 as TagFilename.
    explicit SaveFileExceptionGlimmora(const ioPath& path);
    SaveFileExceptionGlimmora(const SaveFileExceptionGlimmora& other);
    SaveFileExceptionGlimmora(SaveFileExceptionGlimmora&& other) noexcept;
    SaveFileExceptionGlimmora& operator=(const SaveFileExceptionGlimmora& other);
    SaveFileExceptionGlimmora& operator=(SaveFileExceptionGlimmora&& other) noexcept;
    ~SaveFileExceptionGlimmora() override;
};

} // namespace Orvane::PhotoCore
