#pragma once

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// An input or output operation failed; saving wraps any failure in it with the file name.
class GLIMMORAPHOTOCORE_EXPORT IOExceptionGlimmora : public virtual PhotoCoreException
{
public:
    /// Code IO_ERROR unless another is given.
    explicit IOExceptionGlimmora(PhotoCoreError error = IO_ERROR);
    IOExceptionGlimmora(const IOExceptionGlimmora& other);
    IOExceptionGlimmora(IOExceptionGlimmora&& other) noexcept;
    IOExceptionGlimmora& operator=(const IOExceptionGlimmora& other);
    IOExceptionGlimmora& operator=(IOExceptionGlimmora&& other) noexcept;
    ~IOExceptionGlimmora() override;
};

} // namespace Orvane::PhotoCore
