#pragma once

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// A file could not be opened.
class GLIMMORAPHOTOCORE_EXPORT OpenExceptionGlimmora : public virtual PhotoCoreException
{
public:
    /// Code OPEN_ERROR.
    OpenExceptionGlimmora();
    OpenExceptionGlimmora(const OpenExceptionGlimmora& other);
    OpenExceptionGlimmora(OpenExceptionGlimmora&& other) noexcept;
    OpenExceptionGlimmora& operator=(const OpenExceptionGlimmora& other);
    OpenExceptionGlimmora& operator=(OpenExceptionGlimmora&& other) noexcept;
    ~OpenExceptionGlimmora() override;
};

} // namespace Orvane::PhotoCore
