#include "PhotoUtil/Interfaces/Zip/Details/BlobDeserializerZipImpl.h"

#include "PhotoUtil/Interfaces/Zip/Details/ZipErrors.h"
#include "XylIO/IDataOutput.h"

#include <glog/logging.h>

#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <QFile>

#include <array>

namespace Orvane::PhotoUtil {

namespace {

constexpr qint64 kChunkSize = 4096;
// General-purpose bit 0: the entry's data is encrypted.
constexpr quint16 kEncryptedFlag = 0x0001;

} // namespace

BlobDeserializerZipImpl::BlobDeserializerZipImpl(const ioPath& path, const std::string& password)
    : m_zip(QString::fromStdString(path.utf8string())), m_password(password)
{
    if (!m_zip.open(QuaZip::mdUnzip)) {
        // The archive library takes an end record at the very start of the
        // file for a missing one, yet that is what an archive without entries
        // is, as zip programs write it: such an archive lists no names.
        if (IsEmptyArchive(path))
            return;
        ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::CANNOT_OPEN);
    }
    ReadNames();
}

bool BlobDeserializerZipImpl::IsEmptyArchive(const ioPath& path)
{
    // The end record alone (22 bytes) and its comment: signature, this disk
    // and the directory's disk 0, no entries on either, a directory of size
    // and offset 0, and a comment length that ends exactly at the file's end.
    constexpr qint64 kEndRecordSize = 22;
    QFile file(QString::fromStdString(path.utf8string()));
    if (!file.open(QIODevice::ReadOnly) || file.size() < kEndRecordSize || file.size() > kEndRecordSize + 0xFFFF)
        return false;
    const QByteArray record = file.read(kEndRecordSize);
    if (record.size() != kEndRecordSize)
        return false;
    const auto byte = [&record](int at) { return static_cast<uint8_t>(record[at]); };
    if (!record.startsWith(QByteArray("PK\x05\x06", 4)))
        return false;
    for (int at = 4; at < 20; ++at)
        if (byte(at) != 0)
            return false;
    const qint64 commentSize = byte(20) | (byte(21) << 8);
    return file.size() == kEndRecordSize + commentSize;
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
        QuaZipFileInfo64 info;
        if (!m_zip.getCurrentFileInfo(&info) || m_zip.getZipError() != UNZ_OK)
            break;
        const std::string name = info.name.toStdString();
        m_names.push_back(name);
        // The first entry of a name is the one its reads open.
        m_encrypted.emplace(name, (info.flags & kEncryptedFlag) != 0);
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
    // The archive library decrypts with any password it is given, so an entry
    // stored without encryption is read without one.
    const auto encrypted = m_encrypted.find(name);
    const bool decrypt = !m_password.empty() && (encrypted == m_encrypted.end() || encrypted->second);
    if (!file.open(QIODevice::ReadOnly, nullptr, nullptr, false, decrypt ? m_password.c_str() : nullptr))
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
