#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializableBase.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

namespace Orvane::PhotoUtil {

/// A savable class with an empty class id unless it names one. Classes that are
/// created back by class id override GetClassId.
class GLIMMORAPHOTOUTILINT_EXPORT ISerializable : public virtual ISerializableBase
{
public:
    ISerializable() = default;
    ISerializable(const ISerializable&) = default;
    ISerializable& operator=(const ISerializable&) = default;

    /// One shared empty string.
    const std::string& GetClassId() const override;

protected:
    ~ISerializable() override;
};

} // namespace Orvane::PhotoUtil
