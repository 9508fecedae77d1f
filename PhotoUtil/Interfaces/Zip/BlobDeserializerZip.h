#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Zip/IBlobDeserializer.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane {
class ioPath;
}

namespace Orvane::PhotoUtil {

class BlobDeserializerZipImpl;

/// Reads the entries of a zip archive file as named blobs. An archive without
/// entries lists no names; an entry stored without encryption is read as it
/// is, whatever password was given.
///
/// Failures throw PhotoUtil::SerializerException: "Cannot open zip archive"
/// (missing file, not a zip archive, damaged directory), "Cannot open file in
/// zip archive" (no such entry), "Archive file reading error" (the entry's
/// data cannot be read, as with a wrong password), a checksum error at the end
/// of an entry (damaged data or a wrong password), or an output that refuses
/// the bytes.
class GLIMMORAPHOTOUTILINT_EXPORT BlobDeserializerZip final : public IBlobDeserializer
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    /// Opens the archive and reads its entry names; the archive stays open for
    /// the reader's life.
    static boost::intrusive_ptr<const IBlobDeserializer> Create(const ioPath& path, const std::string& password);

    const std::vector<std::string>& GetBlobNames() const override;
    uint64_t Write(const std::string& name, const boost::intrusive_ptr<Core::IDataOutput>& output) const override;

private:
    explicit BlobDeserializerZip(boost::intrusive_ptr<BlobDeserializerZipImpl> impl);
    ~BlobDeserializerZip() override;

    RefCountImpl m_refCount;
    boost::intrusive_ptr<BlobDeserializerZipImpl> m_impl;
};

} // namespace Orvane::PhotoUtil
