#pragma once

#include "XylIO/IDataInput.h"

#include <cstddef>
#include <string>

namespace Orvane::Core::Detail {

/// An input over bytes that someone else keeps: either a fixed block or a
/// string, whose current content is read each time.
class MemoryDataInput final : public IDataInput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    MemoryDataInput(const void* data, size_t size);
    explicit MemoryDataInput(const std::string* text);

    int64_t Read(void* data, uint64_t size) override;
    uint64_t GetSize() const override;
    uint64_t GetPosition() const override;
    void Seek(int64_t offset, SeekOrigin origin) override;
    bool IsEOF() const override;

private:
    ~MemoryDataInput() override;
    const char* Data() const;

    RefCountImpl m_refCount;
    const std::string* m_text = nullptr;
    const char* m_data = nullptr;
    size_t m_size = 0;
    uint64_t m_position = 0;
};

} // namespace Orvane::Core::Detail
