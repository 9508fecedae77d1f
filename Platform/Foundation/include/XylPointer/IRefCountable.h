#pragma once

#include "XylFoundationExport.h"

#include <atomic>
#include <cstdint>

namespace Orvane {

/// Intrusive reference counting of the system's objects.
///
/// Classes derive virtually from IRefCountable, hold one RefCountImpl and
/// implement the three operations with XYL_IMPLEMENT_REFCOUNTING:
/// @code
/// class Blob : public virtual IRefCountable {
///     XYL_IMPLEMENT_REFCOUNTING(m_refCount)
/// private:
///     RefCountImpl m_refCount;
/// };
/// boost::intrusive_ptr<Blob> blob(new Blob); // holds the first reference
/// @endcode
class XYLFOUNDATION_EXPORT IRefCountable
{
public:
    /// Each returns the count after the operation.
    virtual uint32_t AddRef() const = 0;
    virtual uint32_t GetRefCount() const = 0;
    /// Deletes the object when the count reaches 0.
    virtual uint32_t Release() const = 0;

protected:
    virtual ~IRefCountable();
};

/// The thread-safe counter behind IRefCountable. A copy of an object starts a
/// count of its own.
class XYLFOUNDATION_EXPORT RefCountImpl
{
public:
    RefCountImpl() noexcept = default;
    RefCountImpl(const RefCountImpl&) noexcept {}
    RefCountImpl& operator=(const RefCountImpl&) noexcept { return *this; }

    uint32_t AddRefImpl() const noexcept { return m_count.fetch_add(1, std::memory_order_relaxed) + 1; }
    uint32_t GetRefCountImpl() const noexcept { return m_count.load(std::memory_order_acquire); }
    uint32_t ReleaseImpl() const noexcept { return m_count.fetch_sub(1, std::memory_order_acq_rel) - 1; }

private:
    mutable std::atomic<uint32_t> m_count{0};
};

/// Implements AddRef, GetRefCount and Release over a RefCountImpl member.
#define XYL_IMPLEMENT_REFCOUNTING(member)                                                                              \
public:                                                                                                                \
    uint32_t AddRef() const override                                                                                   \
    {                                                                                                                  \
        return member.AddRefImpl();                                                                                    \
    }                                                                                                                  \
    uint32_t GetRefCount() const override                                                                              \
    {                                                                                                                  \
        return member.GetRefCountImpl();                                                                               \
    }                                                                                                                  \
    uint32_t Release() const override                                                                                  \
    {                                                                                                                  \
        const uint32_t remaining = member.ReleaseImpl();                                                               \
        if (remaining == 0)                                                                                            \
            delete this;                                                                                               \
        return remaining;                                                                                              \
    }

inline void intrusive_ptr_add_ref(const IRefCountable* object)
{
    object->AddRef();
}

inline void intrusive_ptr_release(const IRefCountable* object)
{
    object->Release();
}

} // namespace Orvane
