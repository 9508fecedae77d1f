#pragma once

#include "ProcBridge/ProcException.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Proc {

/// Failure of an effect. Carries no message of its own: the
/// throw site attaches TagDescription (or a code) and TagCallStack.
class PROCFRAMEWORK_EXPORT EffectException : public virtual ProcException
{
public:
    EffectException() = default;
    EffectException(const EffectException&) = default;
    EffectException& operator=(const EffectException&) = default;
    ~EffectException() override;
};

} // namespace Orvane::Proc
