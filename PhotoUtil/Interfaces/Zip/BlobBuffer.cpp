#include "PhotoUtil/Interfaces/Zip/Details/BlobBuffer.h"

#include "PhotoUtil/Interfaces/Zip/Details/ZipErrors.h"
#include "XylIO/IDataOutput.h"

#include <stdexcept>

namespace Orvane::PhotoUtil {

BlobBuffer::BlobBuffer() = default;

BlobBuffer::~BlobBuffer() = default;

QIODevice* BlobBuffer::Device()
{
    return &m_buffer;
}

const uint8_t* BlobBuffer::GetData() const
{
    return reinterpret_cast<const uint8_t*>(m_buffer.data().constData());
}

uint8_t* BlobBuffer::GetWritableData()
{
    throw std::runtime_error("Not implemented");
}

uint64_t BlobBuffer::GetSize() const
{
    return static_cast<uint64_t>(m_buffer.data().size());
}

uint64_t BlobBuffer::GetCapacity() const
{
    return GetSize();
}

void BlobBuffer::Serialize(const boost::intrusive_ptr<Core::IDataOutput>& output) const
{
    const QByteArray& bytes = m_buffer.data();
    const int64_t written = output->Write(bytes.constData(), static_cast<uint64_t>(bytes.size()));
    if (written != static_cast<int64_t>(bytes.size()))
        ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::CANNOT_WRITE_ARCHIVE);
}

} // namespace Orvane::PhotoUtil
