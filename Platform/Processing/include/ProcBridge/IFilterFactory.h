#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

namespace Orvane::Proc {

/// The framework's filter factory (filter graphs over streams). The
/// stand-in offers no operations of its own yet: the core factories hand it
/// out so that its users can hold it.
class PROCFRAMEWORK_EXPORT IFilterFactory : public virtual IRefCountable
{
protected:
    ~IFilterFactory() override;
};

} // namespace Orvane::Proc
