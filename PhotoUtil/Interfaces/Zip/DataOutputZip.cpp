#include "PhotoUtil/Interfaces/Zip/Details/DataOutputZip.h"

#include "PhotoUtil/Interfaces/Zip/Details/BlobSerializerZipImpl.h"

#include <glog/logging.h>

#include <QFile>

#include <quazip/quazip.h>
#include <quazip/zip.h>

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace Orvane::PhotoUtil {

namespace {

// Entry format of every blob: deflate at the strongest level, raw deflate
// stream (negative window bits), zlib's default memory level and strategy.
constexpr int kCompressionLevel = 9;
constexpr int kWindowBits = -MAX_WBITS;
constexpr int kMemoryLevel = 8;
// The CRC handed over for the encryption header. The entries carry data
// descriptors (QuaZip's default), so the archive library derives the header's
// check bytes from the entry's time, which is what readers then compare:
// Info-ZIP, Python's zipfile and 7-Zip accept the password. The real CRC here
// would make them reject it.
constexpr quint32 kCrcForEncryption = 0;
// QuaZip passes a write's length to zlib as an unsigned int; larger writes go
// in chunks so that no byte is lost to the narrowing.
constexpr uint64_t kLargestWrite = uint64_t(1) << 30;

} // namespace

DataOutputZip::DataOutputZip(boost::intrusive_ptr<BlobSerializerZipImpl> writer, const std::string& name)
    : m_writer(std::move(writer)), m_name(name), m_file(&m_writer->Zip())
{
}

DataOutputZip::~DataOutputZip()
{
    try {
        CloseEntry();
    } catch (...) {
        // A destructor must not throw; CloseEntry has logged what it could.
    }
}

bool DataOutputZip::Open(const std::string& password)
{
    // Readers take a name without the UTF-8 flag in their own code page, so
    // any name beyond ASCII carries the flag; plain ASCII names stay without
    // it, as most zip programs write them.
    const bool ascii = std::all_of(m_name.begin(), m_name.end(), [](char c) { return (c & 0x80) == 0; });
    // QuaZip encodes the name by its own setting but takes the flag only when
    // the archive opens, so the flag is set on the archive entry by entry.
    QuaZip& zip = m_writer->Zip();
    zip.setUtf8Enabled(!ascii);
    if (ascii)
        zipClearFlags(zip.getZipFile(), ZIP_ENCODING_UTF8);
    else
        zipSetFlags(zip.getZipFile(), ZIP_ENCODING_UTF8);
    QuaZipNewInfo info(QString::fromStdString(m_name));
    // A regular file its owner can read and write, so that an extracting
    // program does not create it with no permissions at all.
    info.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                        | QFile::ReadGroup | QFile::ReadOther);
    m_entryOpen = m_file.open(QIODevice::WriteOnly, info, password.empty() ? nullptr : password.c_str(),
                              kCrcForEncryption, Z_DEFLATED, kCompressionLevel, false, kWindowBits, kMemoryLevel,
                              Z_DEFAULT_STRATEGY);
    return m_entryOpen;
}

void DataOutputZip::CloseEntry()
{
    if (!m_entryOpen)
        return;
    m_entryOpen = false;
    m_file.close();
    const bool succeeded = m_file.getZipError() == ZIP_OK;
    if (!succeeded)
        LOG(ERROR) << "Cannot close the zip entry \"" << m_name << "\" (error " << m_file.getZipError() << ")";
    m_writer->EntryClosed(this, succeeded);
}

int64_t DataOutputZip::Write(const void* data, uint64_t size)
{
    if (size == 0)
        return 0;
    if (!m_entryOpen) {
        // The writer closed the entry when it opened the next one or finished:
        // these bytes can no longer reach it, and the blob is incomplete.
        LOG(ERROR) << "Writing to the closed zip entry \"" << m_name << "\"";
        m_writer->EntryWriteFailed();
        return -1;
    }
    const char* bytes = static_cast<const char*>(data);
    uint64_t done = 0;
    while (done < size) {
        const uint64_t chunk = std::min(size - done, kLargestWrite);
        const qint64 written = m_file.write(bytes + done, static_cast<qint64>(chunk));
        if (written <= 0) {
            LOG(ERROR) << "Cannot write the zip entry \"" << m_name << "\" (error " << m_file.getZipError() << ")";
            m_writer->EntryWriteFailed();
            return -1;
        }
        done += static_cast<uint64_t>(written);
    }
    return static_cast<int64_t>(done);
}

uint64_t DataOutputZip::GetSize() const
{
    throw std::runtime_error("Not implemented");
}

uint64_t DataOutputZip::GetPosition() const
{
    throw std::runtime_error("Not implemented");
}

void DataOutputZip::Seek(int64_t, Core::SeekOrigin)
{
    throw std::runtime_error("Not implemented");
}

bool DataOutputZip::Close()
{
    throw std::runtime_error("Not implemented");
}

void DataOutputZip::Lock()
{
    m_lock.Lock_Impl();
}

bool DataOutputZip::TryLock()
{
    return m_lock.TryLock_Impl();
}

void DataOutputZip::Unlock()
{
    m_lock.Unlock_Impl();
}

} // namespace Orvane::PhotoUtil
