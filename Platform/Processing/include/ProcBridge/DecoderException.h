#pragma once

#include "ProcBridge/ProcException.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Proc {

/// Failure of a decoder or a decoding stream. Carries no message of its own: the
/// throw site attaches TagDescription (or a code) and TagCallStack.
class PROCFRAMEWORK_EXPORT DecoderException : public virtual ProcException
{
public:
    DecoderException() = default;
    DecoderException(const DecoderException&) = default;
    DecoderException& operator=(const DecoderException&) = default;
    ~DecoderException() override;
};

} // namespace Orvane::Proc
