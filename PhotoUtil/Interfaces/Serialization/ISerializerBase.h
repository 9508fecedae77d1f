#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializableBase.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerSettings.h"
#include "XylPointer/IRefCountable.h"

#include <boost/rational.hpp>

#include <cstdint>
#include <string>

namespace Orvane::PhotoUtil {

/// The writing half of a serializer.
///
/// A key holds one kind of value: a nested object, a rational of two 64-bit
/// integers, a double, a bool, a 64-bit integer or a string. The non-virtual
/// overloads widen smaller integers to 64 bits; other types (short, float,
/// enumerations, int64_t) are converted by the caller.
class GLIMMORAPHOTOUTILINT_EXPORT ISerializerBase : public virtual IRefCountable
{
public:
    ISerializerBase() = default;
    ISerializerBase(const ISerializerBase&) = default;
    ISerializerBase& operator=(const ISerializerBase&) = default;

    virtual const SerializerSettings& Settings() const = 0;
    virtual SerializerSettings& Settings() = 0;

    /// Stores the object as a node holding its class id and what its Serialize
    /// writes. The object is only borrowed for the call.
    virtual void Set(const std::string& key, const ISerializableBase& object) = 0;
    virtual void Set(const std::string& key, const boost::rational<int64_t>& value) = 0;
    virtual void Set(const std::string& key, double value) = 0;
    virtual void Set(const std::string& key, bool value) = 0;
    /// Stored bit for bit as the tree's signed 64-bit integer.
    virtual void Set(const std::string& key, uint64_t value) = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;

    /// Zero-extended to 64 bits.
    void Set(const std::string& key, unsigned char value);
    /// Sign-extended to 64 bits: -1 is stored as the 64-bit integer -1.
    void Set(const std::string& key, int value);
    /// Zero-extended to 64 bits.
    void Set(const std::string& key, unsigned int value);
    /// Stored as a string; a null pointer stores an empty string.
    void Set(const std::string& key, const char* value);

protected:
    ~ISerializerBase() override;
};

} // namespace Orvane::PhotoUtil
