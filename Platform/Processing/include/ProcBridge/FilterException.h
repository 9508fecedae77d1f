#pragma once

#include "ProcBridge/ProcException.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Proc {

/// Failure of a filter. Carries no message of its own: the
/// throw site attaches TagDescription (or a code) and TagCallStack.
class PROCFRAMEWORK_EXPORT FilterException : public virtual ProcException
{
public:
    FilterException() = default;
    FilterException(const FilterException&) = default;
    FilterException& operator=(const FilterException&) = default;
    ~FilterException() override;
};

} // namespace Orvane::Proc
