#pragma once

#include "XylFoundationExport.h"

#include <mutex>

namespace Orvane {

/// The recursive mutex behind an ILockable implementation; implementers
/// forward Lock, TryLock and Unlock to it.
class XYLFOUNDATION_EXPORT LockImpl
{
public:
    void Lock_Impl();
    bool TryLock_Impl();
    void Unlock_Impl();

private:
    std::recursive_mutex m_mutex;
};

} // namespace Orvane
