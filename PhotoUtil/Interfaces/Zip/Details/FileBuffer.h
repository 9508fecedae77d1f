#pragma once

#include "ProcBridge/IBlob.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <QBuffer>

namespace Orvane::Core {
class IDataOutput;
}

namespace Orvane::PhotoUtil {

/// The result of a file archive. It stands for the file only: every data and
/// size operation throws std::runtime_error "Not implemented".
class FileBuffer final : public IBlob
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    /// A write-only device that passes everything through to a file output
    /// (Core::DataOutputFile) for the path. The output exists while the device
    /// is open; it replaces the file when the device closes, unless it was
    /// cancelled or a write failed.
    class Buffer : public QBuffer
    {
    public:
        explicit Buffer(const ioPath& path);
        ~Buffer() override;

        /// Creates the file output (false when it cannot be created), then
        /// opens the buffer part.
        bool open(OpenMode mode) override;
        /// Closes the file output, which then replaces the file, and releases
        /// it.
        void close() override;
        qint64 pos() const override;
        qint64 size() const override;
        bool seek(qint64 position) override;
        bool atEnd() const override;
        bool canReadLine() const override;

        /// Abandons the open output: closing then leaves the file untouched.
        void Cancel();
        /// Whether the last close replaced the file with what was written.
        bool IsWritten() const;

        /// Logs "Trying to read from write only stream" and throws
        /// std::runtime_error "Not implemented".
        qint64 readData(char* data, qint64 maxSize) override;
        qint64 writeData(const char* data, qint64 size) override;

    private:
        ioPath m_path;
        boost::intrusive_ptr<Core::IDataOutput> m_output;
        bool m_written = false;
    };

    explicit FileBuffer(const ioPath& path);

    /// The device the archive is written to.
    Buffer* Device();

    const uint8_t* GetData() const override;
    uint8_t* GetWritableData() override;
    uint64_t GetSize() const override;
    uint64_t GetCapacity() const override;
    void Serialize(const boost::intrusive_ptr<Core::IDataOutput>& output) const override;

private:
    ~FileBuffer() override;

    RefCountImpl m_refCount;
    Buffer m_buffer;
};

} // namespace Orvane::PhotoUtil
