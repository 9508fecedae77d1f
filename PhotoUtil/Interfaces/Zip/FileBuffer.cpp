#include "PhotoUtil/Interfaces/Zip/Details/FileBuffer.h"

#include "XylIO/DataOutputFile.h"
#include "XylIO/IDataOutput.h"

#include <glog/logging.h>

#include <stdexcept>

namespace Orvane::PhotoUtil {

FileBuffer::Buffer::Buffer(const ioPath& path) : m_path(path)
{
}

FileBuffer::Buffer::~Buffer() = default;

bool FileBuffer::Buffer::open(OpenMode mode)
{
    try {
        m_output = Core::DataOutputFile::Create(m_path);
    } catch (const std::exception& e) {
        LOG(ERROR) << "Cannot create the archive file " << m_path.utf8string() << ": " << e.what();
        m_output.reset();
        return false;
    }
    m_written = false;
    return QBuffer::open(mode);
}

void FileBuffer::Buffer::close()
{
    if (m_output) {
        m_written = m_output->Close();
        m_output.reset();
    }
    QBuffer::close();
}

qint64 FileBuffer::Buffer::pos() const
{
    return m_output ? static_cast<qint64>(m_output->GetPosition()) : 0;
}

qint64 FileBuffer::Buffer::size() const
{
    return m_output ? static_cast<qint64>(m_output->GetSize()) : 0;
}

bool FileBuffer::Buffer::seek(qint64 position)
{
    if (!m_output || position < 0)
        return false;
    try {
        m_output->Seek(position);
    } catch (const std::exception& e) {
        LOG(ERROR) << "Cannot seek in the archive file " << m_path.utf8string() << ": " << e.what();
        return false;
    }
    // Keeps QIODevice's own position in step; QBuffer::seek would instead
    // grow the unused in-memory buffer up to the position.
    return QIODevice::seek(position);
}

bool FileBuffer::Buffer::atEnd() const
{
    return m_output && m_output->GetSize() == m_output->GetPosition();
}

bool FileBuffer::Buffer::canReadLine() const
{
    return false;
}

void FileBuffer::Buffer::Cancel()
{
    if (m_output)
        m_output->Cancel();
}

bool FileBuffer::Buffer::IsWritten() const
{
    return m_written;
}

qint64 FileBuffer::Buffer::readData(char*, qint64)
{
    LOG(ERROR) << "Trying to read from write only stream";
    throw std::runtime_error("Not implemented");
}

qint64 FileBuffer::Buffer::writeData(const char* data, qint64 size)
{
    if (!m_output || size < 0)
        return -1;
    return m_output->Write(data, static_cast<uint64_t>(size));
}

FileBuffer::FileBuffer(const ioPath& path) : m_buffer(path)
{
}

FileBuffer::~FileBuffer() = default;

FileBuffer::Buffer* FileBuffer::Device()
{
    return &m_buffer;
}

const uint8_t* FileBuffer::GetData() const
{
    throw std::runtime_error("Not implemented");
}

uint8_t* FileBuffer::GetWritableData()
{
    throw std::runtime_error("Not implemented");
}

uint64_t FileBuffer::GetSize() const
{
    throw std::runtime_error("Not implemented");
}

uint64_t FileBuffer::GetCapacity() const
{
    throw std::runtime_error("Not implemented");
}

void FileBuffer::Serialize(const boost::intrusive_ptr<Core::IDataOutput>&) const
{
    throw std::runtime_error("Not implemented");
}

} // namespace Orvane::PhotoUtil
