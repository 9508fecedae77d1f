#pragma once

#include "XylIO/IDataOutput.h"
#include "XylIO/LockImpl.h"

#include <boost/intrusive_ptr.hpp>

#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <string>

namespace Orvane::PhotoUtil {

class BlobSerializerZipImpl;

/// The output of one archive entry. The entry stays open until the last
/// reference goes, or until the writer opens another entry or finishes, after
/// which every write fails (returns -1). Size, position, seek and close are
/// not supported: they throw std::runtime_error "Not implemented".
class DataOutputZip final : public Core::IDataOutput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    /// The writer is kept alive by the output, since the entry is written
    /// through the writer's archive.
    DataOutputZip(boost::intrusive_ptr<BlobSerializerZipImpl> writer, const std::string& name);

    /// Opens the entry: deflated at level 9, encrypted under a non-empty
    /// password. False when the archive refuses the entry.
    bool Open(const std::string& password);
    /// Closes the entry, if open, and tells the writer how that went.
    void CloseEntry();

    int64_t Write(const void* data, uint64_t size) override;
    uint64_t GetSize() const override;
    uint64_t GetPosition() const override;
    void Seek(int64_t offset, Core::SeekOrigin origin) override;
    bool Close() override;

    void Lock() override;
    bool TryLock() override;
    void Unlock() override;

private:
    ~DataOutputZip() override;

    RefCountImpl m_refCount;
    LockImpl m_lock;
    boost::intrusive_ptr<BlobSerializerZipImpl> m_writer;
    std::string m_name;
    QuaZipFile m_file;
    bool m_entryOpen = false;
};

} // namespace Orvane::PhotoUtil
