#include "XylIO/DataOutputString.h"

#include "Platform/Foundation/src/XylIO/StreamError.h"
#include "XylIO/LockImpl.h"

#include <algorithm>
#include <cstring>

namespace Orvane::Core {

namespace {

/// Writes into the caller's string after the text it held at creation;
/// positions count from there.
class StringDataOutput final : public IDataOutput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    explicit StringDataOutput(std::string* target) : m_target(target), m_base(target->size()) {}

    int64_t Write(const void* data, uint64_t size) override
    {
        if (m_closed || m_cancelled)
            return -1;
        if (size == 0)
            return 0;
        const uint64_t start = m_base + m_position;
        if (m_target->size() < start + size)
            m_target->resize(start + size);
        std::memcpy(&(*m_target)[start], data, size);
        m_position += size;
        return static_cast<int64_t>(size);
    }

    void Cancel() override
    {
        if (m_closed || m_cancelled)
            return;
        m_cancelled = true;
        if (m_target->size() > m_base)
            m_target->resize(m_base);
    }

    uint64_t GetSize() const override { return m_target->size() > m_base ? m_target->size() - m_base : 0; }
    uint64_t GetPosition() const override { return m_position; }
    void Seek(int64_t offset, SeekOrigin origin) override
    {
        m_position = Detail::SeekTarget(offset, origin, m_position, GetSize());
    }

    bool Close() override
    {
        m_closed = true;
        return !m_cancelled;
    }

    void Lock() override { m_lock.Lock_Impl(); }
    bool TryLock() override { return m_lock.TryLock_Impl(); }
    void Unlock() override { m_lock.Unlock_Impl(); }

private:
    ~StringDataOutput() override = default;

    RefCountImpl m_refCount;
    LockImpl m_lock;
    std::string* m_target;
    size_t m_base;
    uint64_t m_position = 0;
    bool m_closed = false;
    bool m_cancelled = false;
};

} // namespace

boost::intrusive_ptr<IDataOutput> DataOutputString::Create(std::string* target)
{
    if (!target)
        Detail::ThrowStreamError("DataOutputString::Create: no string given");
    return boost::intrusive_ptr<IDataOutput>(new StringDataOutput(target));
}

} // namespace Orvane::Core
