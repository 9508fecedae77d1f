#pragma once

#include "PhotoUtil/Interfaces/Zip/IBlobSerializer.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <string>

class QIODevice;
class QuaZip;

namespace Orvane::PhotoUtil {

class DataOutputZip;
class FileBuffer;

/// The zip writer behind BlobSerializerZip (see there for the behaviour).
///
/// Besides what the archive library reports, it remembers every failed entry
/// write or entry close: an archive with such a gap is never handed out as
/// finished, and a file archive with one never replaces its target.
class BlobSerializerZipImpl final : public IBlobSerializer
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    /// Opens the archive for creation; throws "Cannot create memory zip file".
    BlobSerializerZipImpl(const std::string& password, const ioPath& path);

    boost::intrusive_ptr<Core::IDataOutput> AddBlob(const std::string& name) override;
    boost::intrusive_ptr<IBlob> Finish() override;

    /// The archive the entries are written to.
    QuaZip& Zip();
    /// Called by the open entry's output when it closed its entry.
    void EntryClosed(DataOutputZip* output, bool succeeded);
    /// Called by an entry's output when a write failed.
    void EntryWriteFailed();

private:
    enum class State
    {
        Open,
        Finished,
        Failed
    };

    ~BlobSerializerZipImpl() override;
    void CloseOpenEntry();

    RefCountImpl m_refCount;
    // Declared first so that it goes last: the archive object must never
    // outlive the device that the result blob owns.
    boost::intrusive_ptr<IBlob> m_blob;
    QIODevice* m_device = nullptr;
    FileBuffer* m_fileBlob = nullptr;
    std::unique_ptr<QuaZip> m_zip;
    std::string m_password;
    DataOutputZip* m_openEntry = nullptr;
    bool m_entryFailed = false;
    State m_state = State::Open;
};

} // namespace Orvane::PhotoUtil
