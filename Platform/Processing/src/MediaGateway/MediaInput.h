#pragma once

#include "ProcBridge/IBlob.h"
#include "ProcBridge/IMediaInput.h"

namespace Orvane::Proc {

/// A parser's input: a foundation input over a file or a blob, with the
/// file's path (empty for a blob, which it keeps referenced).
class MediaInput final : public IMediaInput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    /// Opens the file; throws Core::CoreException when it cannot.
    static boost::intrusive_ptr<MediaInput> OpenFile(const ioPath& path);
    static boost::intrusive_ptr<MediaInput> OpenBlob(const boost::intrusive_ptr<const IBlob>& blob);

    int64_t Read(void* data, uint64_t size) override;
    uint64_t GetSize() const override;
    uint64_t GetPosition() const override;
    void Seek(int64_t offset, Core::SeekOrigin origin = Core::SeekOrigin::Begin) override;
    bool IsEOF() const override;
    ioPath GetPath() const override;

private:
    MediaInput(boost::intrusive_ptr<Core::IDataInput> input, const ioPath& path,
               boost::intrusive_ptr<const IBlob> blob);
    ~MediaInput() override;

    RefCountImpl m_refCount;
    boost::intrusive_ptr<Core::IDataInput> m_input;
    ioPath m_path;
    boost::intrusive_ptr<const IBlob> m_blob;
};

} // namespace Orvane::Proc
