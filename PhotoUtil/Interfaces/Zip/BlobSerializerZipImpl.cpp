#include "PhotoUtil/Interfaces/Zip/Details/BlobSerializerZipImpl.h"

#include "PhotoUtil/Interfaces/Zip/Details/BlobBuffer.h"
#include "PhotoUtil/Interfaces/Zip/Details/DataOutputZip.h"
#include "PhotoUtil/Interfaces/Zip/Details/FileBuffer.h"
#include "PhotoUtil/Interfaces/Zip/Details/ZipErrors.h"
#include "XylIO/IDataOutput.h"

#include <glog/logging.h>

#include <quazip/quazip.h>

namespace Orvane::PhotoUtil {

BlobSerializerZipImpl::BlobSerializerZipImpl(const std::string& password, const ioPath& path) : m_password(password)
{
    if (path.empty()) {
        BlobBuffer* blob = new BlobBuffer();
        m_blob = blob;
        m_device = blob->Device();
    } else {
        FileBuffer* blob = new FileBuffer(path);
        m_blob = blob;
        m_fileBlob = blob;
        m_device = blob->Device();
    }
    m_zip = std::make_unique<QuaZip>(m_device);
    if (!m_zip->open(QuaZip::mdCreate)) {
        // Leaves no empty file behind when the device opened but the archive
        // did not.
        if (m_fileBlob != nullptr && m_device->isOpen()) {
            m_fileBlob->Device()->Cancel();
            m_device->close();
        }
        ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::CANNOT_CREATE);
    }
}

BlobSerializerZipImpl::~BlobSerializerZipImpl()
{
    m_password.clear();
    // Released without Finish: a file archive is still closed with the
    // entries written so far, unless one of them is incomplete.
    if (m_zip->isOpen()) {
        if (m_entryFailed && m_fileBlob != nullptr)
            m_fileBlob->Device()->Cancel();
        m_zip->close();
        if (m_zip->getZipError() != ZIP_OK)
            LOG(ERROR) << "Cannot close the zip archive (error " << m_zip->getZipError() << ")";
    }
    m_zip.reset();
}

QuaZip& BlobSerializerZipImpl::Zip()
{
    return *m_zip;
}

boost::intrusive_ptr<Core::IDataOutput> BlobSerializerZipImpl::AddBlob(const std::string& name)
{
    // The archive holds one open entry: the previous one is closed here, and
    // its output refuses further bytes instead of writing into this entry.
    CloseOpenEntry();
    boost::intrusive_ptr<DataOutputZip> output(new DataOutputZip(this, name));
    if (!output->Open(m_password))
        ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::CANNOT_ADD);
    m_openEntry = output.get();
    return output;
}

boost::intrusive_ptr<IBlob> BlobSerializerZipImpl::Finish()
{
    if (m_state == State::Finished)
        return m_blob;
    if (m_state == State::Failed)
        ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::CANNOT_WRITE_ARCHIVE);

    CloseOpenEntry();
    if (m_entryFailed && m_fileBlob != nullptr)
        m_fileBlob->Device()->Cancel();
    m_zip->close();
    const int zipError = m_zip->getZipError();
    const bool fileWritten = m_fileBlob == nullptr || m_fileBlob->Device()->IsWritten();
    if (m_entryFailed || zipError != ZIP_OK || !fileWritten) {
        m_state = State::Failed;
        LOG(ERROR) << "The zip archive is incomplete: " << (m_entryFailed ? "an entry failed, " : "")
                   << "closing reported error " << zipError << (fileWritten ? "" : ", the file was not written");
        ORVANE_THROW_SERIALIZER_EXCEPTION(ZipErrors::CANNOT_WRITE_ARCHIVE);
    }
    m_state = State::Finished;
    return m_blob;
}

void BlobSerializerZipImpl::EntryClosed(DataOutputZip* output, bool succeeded)
{
    if (output == m_openEntry)
        m_openEntry = nullptr;
    if (!succeeded)
        m_entryFailed = true;
}

void BlobSerializerZipImpl::EntryWriteFailed()
{
    m_entryFailed = true;
}

void BlobSerializerZipImpl::CloseOpenEntry()
{
    if (m_openEntry != nullptr)
        m_openEntry->CloseEntry();
    m_openEntry = nullptr;
}

} // namespace Orvane::PhotoUtil
