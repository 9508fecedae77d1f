#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"

#include "PhotoUtil/Interfaces/Serialization/Details/SerializerCollectionProperty.h"
#include "PhotoUtil/Interfaces/Serialization/Details/SerializerNodeKeys.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializableBase.h"
#include "XylException/Exception.h"
#include "XylIO/WrongTypeIsRequested.h"
#include "XylProperty/Property.h"

#include <boost/throw_exception.hpp>

namespace Orvane::PhotoUtil {

boost::intrusive_ptr<ISerializer> SerializerProperty::Create(Core::Property& node)
{
    return boost::intrusive_ptr<ISerializer>(new SerializerProperty(node));
}

SerializerProperty::SerializerProperty(Core::Property& node)
    : m_name(node.ChildExists(SerializerNodeKeys::Name()) ? node[SerializerNodeKeys::Name()].GetString() : node.Name()),
      m_node(node.ChildExists(SerializerNodeKeys::Data()) ? &node[SerializerNodeKeys::Data()] : &node)
{
}

SerializerProperty::~SerializerProperty() = default;

Core::Property* SerializerProperty::FindChild(const std::string& key) const
{
    return m_node->ChildExists(key) ? &(*m_node)[key] : nullptr;
}

const SerializerSettings& SerializerProperty::Settings() const
{
    return m_settings;
}

SerializerSettings& SerializerProperty::Settings()
{
    return m_settings;
}

void SerializerProperty::Set(const std::string& key, const ISerializableBase& object)
{
    Core::Property& child = m_node->SetChild(key);
    // Writing a key again replaces what it held, never merges with it.
    child.Clear();
    child.SetChild(SerializerNodeKeys::Name(), object.GetClassId());
    child.SetChild(SerializerNodeKeys::Data());
    object.Serialize(Create(child));
}

void SerializerProperty::Set(const std::string& key, const boost::rational<int64_t>& value)
{
    m_node->SetChild(key, value);
}

void SerializerProperty::Set(const std::string& key, double value)
{
    m_node->SetChild(key, value);
}

void SerializerProperty::Set(const std::string& key, bool value)
{
    m_node->SetChild(key, value);
}

void SerializerProperty::Set(const std::string& key, uint64_t value)
{
    m_node->SetChild(key, static_cast<int64_t>(value));
}

void SerializerProperty::Set(const std::string& key, const std::string& value)
{
    m_node->SetChild(key, value);
}

const std::string& SerializerProperty::GetName() const
{
    return m_name;
}

bool SerializerProperty::HasKey(const std::string& key) const
{
    return m_node->ChildExists(key);
}

bool SerializerProperty::Get(const std::string& key, ISerializableBase& object) const
{
    Core::Property* child = FindChild(key);
    if (!child)
        return false;
    object.Deserialize(Create(*child));
    return true;
}

boost::rational<int64_t> SerializerProperty::Get(const std::string& key, boost::rational<int64_t> defaultValue) const
{
    const Core::Property* child = FindChild(key);
    return child ? Core::GetValue<Core::Rational>(*child) : defaultValue;
}

double SerializerProperty::Get(const std::string& key, double defaultValue) const
{
    const Core::Property* child = FindChild(key);
    return child ? Core::GetValue<double>(*child) : defaultValue;
}

bool SerializerProperty::Get(const std::string& key, bool defaultValue) const
{
    const Core::Property* child = FindChild(key);
    return child ? Core::GetValue<bool>(*child) : defaultValue;
}

uint64_t SerializerProperty::Get(const std::string& key, uint64_t defaultValue) const
{
    const Core::Property* child = FindChild(key);
    return child ? static_cast<uint64_t>(Core::GetValue<int64_t>(*child)) : defaultValue;
}

std::string SerializerProperty::Get(const std::string& key, std::string defaultValue) const
{
    const Core::Property* child = FindChild(key);
    return child ? Core::GetValue<std::string>(*child) : defaultValue;
}

double SerializerProperty::GetAsDouble(const std::string& key, double defaultValue) const
{
    const Core::Property* child = FindChild(key);
    if (!child)
        return defaultValue;
    const Core::PropertyTypes kind = child->Type();
    if (kind == Core::PT_DOUBLE)
        return Core::GetValue<double>(*child);
    if (kind == Core::PT_INT64)
        return static_cast<double>(Core::GetValue<int64_t>(*child));
    BOOST_THROW_EXCEPTION(Core::WrongTypeIsRequested()
                          << Core::PropertyException::TagPropertyName(key)
                          << Core::PropertyException::TagPropertyType(static_cast<int>(kind))
                          << Core::PropertyException::TagRequestedType(static_cast<int>(Core::PT_DOUBLE))
                          << TagCallStack(GetCallStack()));
}

boost::intrusive_ptr<ISerializer> SerializerProperty::CreateChild(const std::string& key)
{
    Core::Property& child = m_node->SetChild(key);
    child.Clear();
    child.SetChild(SerializerNodeKeys::Name(), std::string());
    child.SetChild(SerializerNodeKeys::Data());
    return Create(child);
}

boost::intrusive_ptr<const ISerializer> SerializerProperty::GetChild(const std::string& key) const
{
    Core::Property* child = FindChild(key);
    if (!child)
        return nullptr;
    return Create(*child);
}

boost::intrusive_ptr<ISerializer> SerializerProperty::GetChild(const std::string& key)
{
    Core::Property* child = FindChild(key);
    if (!child)
        return nullptr;
    return Create(*child);
}

boost::intrusive_ptr<ISerializerCollection> SerializerProperty::CreateCollection(const std::string& key)
{
    Core::Property& list = m_node->SetChild(key);
    list.Clear();
    return SerializerCollectionProperty::Create(list);
}

boost::intrusive_ptr<const ISerializerCollection> SerializerProperty::GetCollection(const std::string& key) const
{
    Core::Property* list = FindChild(key);
    if (!list)
        return nullptr;
    return SerializerCollectionProperty::Create(*list);
}

boost::intrusive_ptr<ISerializerCollection> SerializerProperty::GetCollection(const std::string& key)
{
    Core::Property* list = FindChild(key);
    if (!list)
        return nullptr;
    return SerializerCollectionProperty::Create(*list);
}

} // namespace Orvane::PhotoUtil
