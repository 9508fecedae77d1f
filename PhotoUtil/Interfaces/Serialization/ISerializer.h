#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializableBase.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerBase.h"

#include <boost/intrusive_ptr.hpp>
#include <boost/rational.hpp>

#include <cstdint>
#include <string>

namespace Orvane::PhotoUtil {

class ISerializerCollection;

/// A serializer over one node of a keyed tree: it writes, reads and navigates.
///
/// Serializers are made by the Create factories of SerializerProperty,
/// SerializerFile and SerializerString. Children, collections and elements
/// point into the tree of the serializer they came from and do not keep it
/// alive: keep the root serializer (or the tree) for as long as they are used.
/// An absent key is never an error: typed reads return the default, the
/// object read returns false, GetChild and GetCollection return null.
///
/// @code
/// boost::intrusive_ptr<PhotoUtil::ISerializer> s = PhotoUtil::SerializerString::Create(text);
/// s->Set("quality", 90);
/// boost::intrusive_ptr<PhotoUtil::ISerializerCollection> items = s->CreateCollection("items");
/// items->Add()->Set("name", "first");
/// @endcode
class GLIMMORAPHOTOUTILINT_EXPORT ISerializer : public virtual ISerializerBase
{
public:
    ISerializer() = default;
    ISerializer(const ISerializer&) = default;
    ISerializer& operator=(const ISerializer&) = default;

    /// The class id of an object node; empty for groups and list elements; the
    /// node's own key otherwise.
    virtual const std::string& GetName() const = 0;
    /// Whether anything (value, object, group or list) is stored under the key.
    virtual bool HasKey(const std::string& key) const = 0;

    /// Fills the object from the node under the key and returns true, or returns
    /// false and leaves the object untouched when the key is absent. The stored
    /// class id is not compared with the object's.
    virtual bool Get(const std::string& key, ISerializableBase& object) const = 0;
    virtual boost::rational<int64_t> Get(const std::string& key, boost::rational<int64_t> defaultValue) const = 0;
    virtual double Get(const std::string& key, double defaultValue) const = 0;
    virtual bool Get(const std::string& key, bool defaultValue) const = 0;
    /// Reads the tree's signed 64-bit integer bit for bit.
    virtual uint64_t Get(const std::string& key, uint64_t defaultValue) const = 0;
    virtual std::string Get(const std::string& key, std::string defaultValue) const = 0;
    /// A stored double, or a stored integer converted to double; throws
    /// Core::WrongTypeIsRequested for any other kind.
    virtual double GetAsDouble(const std::string& key, double defaultValue) const = 0;

    /// Makes an empty group under the key and returns a serializer writing into it.
    virtual boost::intrusive_ptr<ISerializer> CreateChild(const std::string& key) = 0;
    /// A serializer over the node under the key, or null when absent.
    virtual boost::intrusive_ptr<const ISerializer> GetChild(const std::string& key) const = 0;
    virtual boost::intrusive_ptr<ISerializer> GetChild(const std::string& key) = 0;
    /// Makes the node under the key an empty list.
    virtual boost::intrusive_ptr<ISerializerCollection> CreateCollection(const std::string& key) = 0;
    /// The list under the key, or null when absent.
    virtual boost::intrusive_ptr<const ISerializerCollection> GetCollection(const std::string& key) const = 0;
    virtual boost::intrusive_ptr<ISerializerCollection> GetCollection(const std::string& key) = 0;

    /// The default as a string; a null pointer stands for an empty string.
    std::string Get(const std::string& key, const char* defaultValue) const;
    /// The stored 64-bit integer cut to its low 8 bits.
    unsigned char Get(const std::string& key, unsigned char defaultValue) const;
    /// The stored 64-bit integer cut to its low 32 bits.
    int Get(const std::string& key, int defaultValue) const;
    /// The stored 64-bit integer cut to its low 32 bits.
    unsigned int Get(const std::string& key, unsigned int defaultValue) const;

protected:
    ~ISerializer() override;
};

} // namespace Orvane::PhotoUtil

// Users of CreateCollection and GetCollection need the complete collection type;
// included last, because the collection derives from what is declared above.
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
