#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane {
class IBlob;
namespace Core {
class IDataOutput;
}
} // namespace Orvane

namespace Orvane::PhotoUtil {

/// Writes named blobs into one container and hands the container out as a
/// blob of its own.
///
/// One blob at a time: write a blob's bytes through the output AddBlob
/// returns and release that output before the next AddBlob and before Finish.
/// @code
/// boost::intrusive_ptr<PhotoUtil::IBlobSerializer> writer =
///     PhotoUtil::BlobSerializerZip::Create(PhotoUtil::SaltPassword(productId), ioPath());
/// {
///     boost::intrusive_ptr<Core::IDataOutput> out = writer->AddBlob("session");
///     out->Write(session.data(), session.size());
/// } // releasing the output closes the entry
/// boost::intrusive_ptr<IBlob> archive = writer->Finish();
/// @endcode
class GLIMMORAPHOTOUTILINT_EXPORT IBlobSerializer : public virtual IRefCountable
{
public:
    /// A new output that writes the bytes of the blob of that (UTF-8) name.
    virtual boost::intrusive_ptr<Core::IDataOutput> AddBlob(const std::string& name) = 0;
    /// Closes the container and returns it.
    virtual boost::intrusive_ptr<IBlob> Finish() = 0;

protected:
    ~IBlobSerializer() override;
};

} // namespace Orvane::PhotoUtil
