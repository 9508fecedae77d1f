#pragma once

#include "XylFoundationExport.h"

namespace Orvane {

/// A lock that a stream offers its callers.
class XYLFOUNDATION_EXPORT ILockable
{
public:
    virtual void Lock() = 0;
    virtual bool TryLock() = 0;
    virtual void Unlock() = 0;

protected:
    virtual ~ILockable();
};

} // namespace Orvane
