#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

namespace Orvane::Proc {

/// The framework's codec factory (encoders and decoders by codec id). The
/// stand-in offers no operations of its own yet: the core factories hand it
/// out so that its users can hold it.
class PROCFRAMEWORK_EXPORT ICodecFactory : public virtual IRefCountable
{
protected:
    ~ICodecFactory() override;
};

} // namespace Orvane::Proc
