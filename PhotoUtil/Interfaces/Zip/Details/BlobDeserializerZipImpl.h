#pragma once

#include "PhotoUtil/Interfaces/Zip/IBlobDeserializer.h"
#include "XylFilesystem/ioPath.h"

#include <quazip/quazip.h>

#include <map>
#include <string>
#include <vector>

namespace Orvane::PhotoUtil {

/// The zip reader behind BlobDeserializerZip (see there for the behaviour).
class BlobDeserializerZipImpl final : public IBlobDeserializer
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    /// Opens the archive and lists its entries; throws "Cannot open zip
    /// archive".
    BlobDeserializerZipImpl(const ioPath& path, const std::string& password);

    const std::vector<std::string>& GetBlobNames() const override;
    uint64_t Write(const std::string& name, const boost::intrusive_ptr<Core::IDataOutput>& output) const override;

private:
    ~BlobDeserializerZipImpl() override;
    void ReadNames();
    /// Whether the file is an archive without entries: its end record alone.
    static bool IsEmptyArchive(const ioPath& path);

    RefCountImpl m_refCount;
    QuaZip m_zip;
    std::vector<std::string> m_names;
    /// Whether the entry of each name is encrypted.
    std::map<std::string, bool> m_encrypted;
    std::string m_password;
};

} // namespace Orvane::PhotoUtil
