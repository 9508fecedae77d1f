#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerSettings.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::Core {
class Property;
}

namespace Orvane::PhotoUtil {

/// The serializer over a Core::Property tree that every other serializer ends in.
///
/// An object stored under a key becomes a node with the children "name" (its
/// class id) and "data" (its keys); a group made by CreateChild has the same
/// shape with an empty name; a list is the node under the key itself, with
/// unnamed elements in order. A serializer made over a node that has a "data"
/// child works inside it and takes its name from a "name" child; over any other
/// node it works on the node and reports the node's own name.
///
/// The tree belongs to the caller and must outlive every serializer made over it.
/// @code
/// Core::Property root("state");
/// boost::intrusive_ptr<PhotoUtil::ISerializer> s = PhotoUtil::SerializerProperty::Create(root);
/// s->Set("crop", cropSettings);
/// @endcode
class GLIMMORAPHOTOUTILINT_EXPORT SerializerProperty final : public ISerializer
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// A serializer over the node, holding its first reference.
    static boost::intrusive_ptr<ISerializer> Create(Core::Property& node);

    using ISerializer::Get;
    using ISerializerBase::Set;

    const SerializerSettings& Settings() const override;
    SerializerSettings& Settings() override;
    void Set(const std::string& key, const ISerializableBase& object) override;
    void Set(const std::string& key, const boost::rational<int64_t>& value) override;
    void Set(const std::string& key, double value) override;
    void Set(const std::string& key, bool value) override;
    void Set(const std::string& key, uint64_t value) override;
    void Set(const std::string& key, const std::string& value) override;

    const std::string& GetName() const override;
    bool HasKey(const std::string& key) const override;
    bool Get(const std::string& key, ISerializableBase& object) const override;
    boost::rational<int64_t> Get(const std::string& key, boost::rational<int64_t> defaultValue) const override;
    double Get(const std::string& key, double defaultValue) const override;
    bool Get(const std::string& key, bool defaultValue) const override;
    uint64_t Get(const std::string& key, uint64_t defaultValue) const override;
    std::string Get(const std::string& key, std::string defaultValue) const override;
    double GetAsDouble(const std::string& key, double defaultValue) const override;

    boost::intrusive_ptr<ISerializer> CreateChild(const std::string& key) override;
    boost::intrusive_ptr<const ISerializer> GetChild(const std::string& key) const override;
    boost::intrusive_ptr<ISerializer> GetChild(const std::string& key) override;
    boost::intrusive_ptr<ISerializerCollection> CreateCollection(const std::string& key) override;
    boost::intrusive_ptr<const ISerializerCollection> GetCollection(const std::string& key) const override;
    boost::intrusive_ptr<ISerializerCollection> GetCollection(const std::string& key) override;

private:
    explicit SerializerProperty(Core::Property& node);
    ~SerializerProperty() override;

    /// The child under the key, or null.
    Core::Property* FindChild(const std::string& key) const;

    RefCountImpl m_refCount;
    std::string m_name;
    Core::Property* m_node;
    SerializerSettings m_settings;
};

} // namespace Orvane::PhotoUtil
