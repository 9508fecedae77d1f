#include "PhotoUtil/Interfaces/Serialization/Details/SerializerCollectionProperty.h"

#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylException/Exception.h"
#include "XylProperty/Property.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Orvane::PhotoUtil {

boost::intrusive_ptr<ISerializerCollection> SerializerCollectionProperty::Create(Core::Property& listNode)
{
    return boost::intrusive_ptr<ISerializerCollection>(new SerializerCollectionProperty(listNode));
}

SerializerCollectionProperty::SerializerCollectionProperty(Core::Property& listNode) : m_list(&listNode)
{
}

SerializerCollectionProperty::~SerializerCollectionProperty() = default;

const SerializerSettings& SerializerCollectionProperty::Settings() const
{
    BOOST_THROW_EXCEPTION(std::runtime_error("Not implemented\n" + GetCallStack()));
}

SerializerSettings& SerializerCollectionProperty::Settings()
{
    BOOST_THROW_EXCEPTION(std::runtime_error("Not implemented\n" + GetCallStack()));
}

Core::Property& SerializerCollectionProperty::AppendElement()
{
    return m_list->Add(Core::Property(std::string()));
}

void SerializerCollectionProperty::Set(const std::string& key, const ISerializableBase& object)
{
    Add()->Set(key, object);
}

void SerializerCollectionProperty::Set(const std::string& key, const boost::rational<int64_t>& value)
{
    AppendElement().SetChild(key, value);
}

void SerializerCollectionProperty::Set(const std::string& key, double value)
{
    AppendElement().SetChild(key, value);
}

void SerializerCollectionProperty::Set(const std::string& key, bool value)
{
    AppendElement().SetChild(key, value);
}

void SerializerCollectionProperty::Set(const std::string& key, uint64_t value)
{
    AppendElement().SetChild(key, static_cast<int64_t>(value));
}

void SerializerCollectionProperty::Set(const std::string& key, const std::string& value)
{
    AppendElement().SetChild(key, value);
}

uint64_t SerializerCollectionProperty::Count() const
{
    return m_list->Count();
}

boost::intrusive_ptr<ISerializer> SerializerCollectionProperty::GetItem(uint64_t index)
{
    const uint64_t count = m_list->Count();
    if (index >= count) {
        // Readers of outside files may trust a stale count; refuse instead of
        // reading past the end.
        BOOST_THROW_EXCEPTION(std::out_of_range("Collection element " + std::to_string(index)
                                                + " requested, the collection has " + std::to_string(count) + "\n"
                                                + GetCallStack()));
    }
    return SerializerProperty::Create((*m_list)[index]);
}

boost::intrusive_ptr<const ISerializer> SerializerCollectionProperty::GetItem(uint64_t index) const
{
    return const_cast<SerializerCollectionProperty*>(this)->GetItem(index);
}

boost::intrusive_ptr<ISerializer> SerializerCollectionProperty::Add()
{
    return SerializerProperty::Create(AppendElement());
}

} // namespace Orvane::PhotoUtil
