#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Zip/IBlobSerializer.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane {
class ioPath;
}

namespace Orvane::PhotoUtil {

class BlobSerializerZipImpl;

/// Writes named blobs as the entries of a zip archive: deflated at level 9
/// and, with a password, encrypted with traditional PKWARE zip encryption.
/// That encryption only obfuscates the content; it is no protection against
/// anyone who wants to read it. Entries are regular files of mode 0644, and a
/// name beyond ASCII is marked as UTF-8, so that other zip programs show and
/// extract them as written.
///
/// Failures throw PhotoUtil::SerializerException: creating the archive
/// ("Cannot create memory zip file"), opening an entry ("Cannot add file into
/// zip"), and finishing an archive that could not be written completely
/// ("Cannot write zip archive"), so that a failed save never passes for a
/// saved project.
class GLIMMORAPHOTOUTILINT_EXPORT BlobSerializerZip final : public IBlobSerializer
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    /// An empty path builds the archive in memory; any other path writes the
    /// archive file there, which replaces the target once the archive is
    /// closed (by Finish, or by the release of the writer).
    static boost::intrusive_ptr<IBlobSerializer> Create(const std::string& password, const ioPath& path);

    boost::intrusive_ptr<Core::IDataOutput> AddBlob(const std::string& name) override;
    boost::intrusive_ptr<IBlob> Finish() override;

private:
    explicit BlobSerializerZip(boost::intrusive_ptr<BlobSerializerZipImpl> impl);
    ~BlobSerializerZip() override;

    RefCountImpl m_refCount;
    boost::intrusive_ptr<BlobSerializerZipImpl> m_impl;
};

} // namespace Orvane::PhotoUtil
