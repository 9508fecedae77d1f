#pragma once

#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Core {
class Property;
}

namespace Orvane::PhotoUtil {

/// The collection over a list node of a Core::Property tree; made only by
/// SerializerProperty's CreateCollection and GetCollection, never exported.
class SerializerCollectionProperty final : public ISerializerCollection
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    static boost::intrusive_ptr<ISerializerCollection> Create(Core::Property& listNode);

    using ISerializerBase::Set;

    /// Not available on a collection: throws std::runtime_error.
    const SerializerSettings& Settings() const override;
    SerializerSettings& Settings() override;

    /// Each appends one element holding the value or object under the key.
    void Set(const std::string& key, const ISerializableBase& object) override;
    void Set(const std::string& key, const boost::rational<int64_t>& value) override;
    void Set(const std::string& key, double value) override;
    void Set(const std::string& key, bool value) override;
    void Set(const std::string& key, uint64_t value) override;
    void Set(const std::string& key, const std::string& value) override;

    uint64_t Count() const override;
    boost::intrusive_ptr<ISerializer> GetItem(uint64_t index) override;
    boost::intrusive_ptr<const ISerializer> GetItem(uint64_t index) const override;
    boost::intrusive_ptr<ISerializer> Add() override;

private:
    explicit SerializerCollectionProperty(Core::Property& listNode);
    ~SerializerCollectionProperty() override;

    Core::Property& AppendElement();

    RefCountImpl m_refCount;
    Core::Property* m_list;
};

} // namespace Orvane::PhotoUtil
