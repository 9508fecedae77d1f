#pragma once

#include "ProcBridge/ErrorInfo.h"
#include "ProcFrameworkExport.h"
#include "XylException/Exception.h"

namespace Orvane::Proc {

/// Base of the processing framework's failures. Thrown through
/// boost::throw_exception with TagDescription and TagCallStack:
/// @code
/// boost::throw_exception(Proc::EffectException() << TagDescription("Settings required")
///                                                << TagCallStack(GetCallStack()));
/// @endcode
class PROCFRAMEWORK_EXPORT ProcException : public virtual Exception
{
public:
    ProcException() = default;
    ProcException(const ProcException&) = default;
    ProcException& operator=(const ProcException&) = default;
    ~ProcException() override;
};

} // namespace Orvane::Proc
