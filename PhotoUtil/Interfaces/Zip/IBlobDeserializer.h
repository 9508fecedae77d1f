#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Core {
class IDataOutput;
}

namespace Orvane::PhotoUtil {

/// Reads the named blobs of a container.
///
/// The names are the writer's, unchanged: a caller that turns one into a file
/// name must refuse names with path separators or parent-folder parts itself.
/// @code
/// boost::intrusive_ptr<const PhotoUtil::IBlobDeserializer> reader =
///     PhotoUtil::BlobDeserializerZip::Create(projectFile, PhotoUtil::SaltPassword(productId));
/// for (const std::string& name : reader->GetBlobNames()) {
///     std::string bytes;
///     reader->Write(name, Core::DataOutputString::Create(&bytes));
/// }
/// @endcode
class GLIMMORAPHOTOUTILINT_EXPORT IBlobDeserializer : public virtual IRefCountable
{
public:
    /// The blob names in container order, duplicates included.
    virtual const std::vector<std::string>& GetBlobNames() const = 0;
    /// Copies the blob of that name into the output; returns the number of
    /// bytes copied.
    virtual uint64_t Write(const std::string& name, const boost::intrusive_ptr<Core::IDataOutput>& output) const = 0;

protected:
    ~IBlobDeserializer() override;
};

} // namespace Orvane::PhotoUtil
