#include "PhotoUtil/Interfaces/Zip/Details/BlobDeserializerZipImpl.h"

#include "PhotoUtil/Interfaces/Zip/Details/ZipErrors.h"
#include "XylIO/IDataOutput.h"

#include <glog/logging.h>

#include <quazip/quazipfile.h>

#include <array>

namespace Orvane::PhotoUtil {

namespace {

constexpr qint64 kChunkSize = 4096;

} // namespace

BlobDeserializerZipImpl::BlobDeserializerZipImpl(const ioPath& path, const std::string& password)
    : m_zip(QString::fromStdString(path.utf8string())), m_password(password)
{
    if (!m_zip.open(QuaZip::mdUnzip))
        ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::CANNOT_OPEN);
    ReadNames();
}

BlobDeserializerZipImpl::~BlobDeserializerZipImpl()
{
    m_password.clear();
}

void BlobDeserializerZipImpl::ReadNames()
{
    const int count = m_zip.getEntriesCount();
    if (count < 0 || m_zip.getZipError() != UNZ_OK)
        ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::CANNOT_OPEN);
    // An empty archive has no first entry to go to.
    if (count == 0)
        return;
    for (bool more = m_zip.goToFirstFile(); more; more = m_zip.goToNextFile()) {
        const QString name = m_zip.getCurrentFileName();
        if (m_zip.getZipError() != UNZ_OK)
            break;
        m_names.push_back(name.toStdString());
    }
    // A directory that breaks off part-way would hide the entries after the
    // break: refuse the archive rather than list it short.
    if (m_zip.getZipError() != UNZ_OK) {
        LOG(ERROR) << "The directory of the zip archive " << m_zip.getZipName().toStdString()
                   << " is damaged (error " << m_zip.getZipError() << ")";
        ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::CANNOT_OPEN);
    }
}

const std::vector<std::string>& BlobDeserializerZipImpl::GetBlobNames() const
{
    return m_names;
}

uint64_t BlobDeserializerZipImpl::Write(const std::string& name,
                                        const boost::intrusive_ptr<Core::IDataOutput>& output) const
{
    if (name.empty())
        ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::CANNOT_OPEN_ENTRY);
    const QString requested = QString::fromStdString(name);
    QuaZipFile file(m_zip.getZipName(), requested, QuaZip::csDefault);
    if (!file.open(QIODevice::ReadOnly, nullptr, nullptr, false, m_password.empty() ? nullptr : m_password.c_str()))
        ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::CANNOT_OPEN_ENTRY);
    // QuaZip drops one leading "/" from the name and opens the first entry for
    // an empty one: only the entry of the name asked for may be copied out.
    if (file.getActualFileName().compare(requested, QuaZip::convertCaseSensitivity(QuaZip::csDefault)) != 0)
        ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::CANNOT_OPEN_ENTRY);

    uint64_t total = 0;
    std::array<char, kChunkSize> chunk;
    while (!file.atEnd()) {
        // A wrong password shows here first: its garbage does not inflate.
        const qint64 read = file.read(chunk.data(), kChunkSize);
        if (read <= 0)
            ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::READING_ERROR);
        const int64_t written = output->Write(chunk.data(), static_cast<uint64_t>(read));
        if (written != read)
            ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::OUTPUT_ERROR);
        total += static_cast<uint64_t>(written);
    }
    // Closing the entry checks its CRC: the one place that catches damaged
    // bytes, or a wrong password on a stored entry, that still read.
    file.close();
    if (file.getZipError() != UNZ_OK) {
        LOG(ERROR) << "The zip entry \"" << name << "\" failed its check (error " << file.getZipError() << ")";
        ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::CHECKSUM_ERROR);
    }
    return total;
}

} // namespace Orvane::PhotoUtil
