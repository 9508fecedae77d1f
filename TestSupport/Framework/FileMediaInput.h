#pragma once

#include "ProcBridge/IMediaInput.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Testing {

/// The input a parser creator is opened on, over a file, as the media layer
/// would hand it; an empty path makes an input without bytes (as for a blob
/// that names no file).
class FileMediaInput final : public Proc::IMediaInput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    static boost::intrusive_ptr<Proc::IMediaInput> Create(const ioPath& path);

    ioPath GetPath() const override { return m_path; }
    int64_t Read(void* data, uint64_t size) override;
    uint64_t GetSize() const override;
    uint64_t GetPosition() const override;
    void Seek(int64_t offset, Core::SeekOrigin origin) override;
    bool IsEOF() const override;

private:
    explicit FileMediaInput(const ioPath& path);
    ~FileMediaInput() override;

    RefCountImpl m_refCount;
    ioPath m_path;
    boost::intrusive_ptr<Core::IDataInput> m_file;
};

} // namespace Orvane::Testing
