#pragma once

#include "ProcBridge/ProcException.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Proc {

/// Failure of a container parser. Carries no message of its own: the
/// throw site attaches TagDescription (or a code) and TagCallStack.
class PROCFRAMEWORK_EXPORT ParserException : public virtual ProcException
{
public:
    ParserException() = default;
    ParserException(const ParserException&) = default;
    ParserException& operator=(const ParserException&) = default;
    ~ParserException() override;
};

} // namespace Orvane::Proc
