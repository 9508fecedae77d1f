#include "PhotoUtil/Interfaces/Serialization/SerializerWrapper.h"

#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"

namespace Orvane::PhotoUtil {

SerializerWrapper::SerializerWrapper() = default;

SerializerWrapper::~SerializerWrapper() = default;

void SerializerWrapper::SetSerializer(const boost::intrusive_ptr<ISerializer>& serializer)
{
    // intrusive_ptr's assignment adds the new reference before it drops the old.
    m_serializer = serializer;
}

const SerializerSettings& SerializerWrapper::Settings() const
{
    return static_cast<const ISerializer&>(*m_serializer).Settings();
}

SerializerSettings& SerializerWrapper::Settings()
{
    return m_serializer->Settings();
}

void SerializerWrapper::Set(const std::string& key, const ISerializableBase& object)
{
    m_serializer->Set(key, object);
}

void SerializerWrapper::Set(const std::string& key, const boost::rational<int64_t>& value)
{
    m_serializer->Set(key, value);
}

void SerializerWrapper::Set(const std::string& key, double value)
{
    m_serializer->Set(key, value);
}

void SerializerWrapper::Set(const std::string& key, bool value)
{
    m_serializer->Set(key, value);
}

void SerializerWrapper::Set(const std::string& key, uint64_t value)
{
    m_serializer->Set(key, value);
}

void SerializerWrapper::Set(const std::string& key, const std::string& value)
{
    m_serializer->Set(key, value);
}

const std::string& SerializerWrapper::GetName() const
{
    return m_serializer->GetName();
}

bool SerializerWrapper::HasKey(const std::string& key) const
{
    return m_serializer->HasKey(key);
}

bool SerializerWrapper::Get(const std::string& key, ISerializableBase& object) const
{
    return m_serializer->Get(key, object);
}

boost::rational<int64_t> SerializerWrapper::Get(const std::string& key, boost::rational<int64_t> defaultValue) const
{
    return m_serializer->Get(key, defaultValue);
}

double SerializerWrapper::Get(const std::string& key, double defaultValue) const
{
    return m_serializer->Get(key, defaultValue);
}

bool SerializerWrapper::Get(const std::string& key, bool defaultValue) const
{
    return m_serializer->Get(key, defaultValue);
}

uint64_t SerializerWrapper::Get(const std::string& key, uint64_t defaultValue) const
{
    return m_serializer->Get(key, defaultValue);
}

std::string SerializerWrapper::Get(const std::string& key, std::string defaultValue) const
{
    return m_serializer->Get(key, std::move(defaultValue));
}

double SerializerWrapper::GetAsDouble(const std::string& key, double defaultValue) const
{
    return m_serializer->GetAsDouble(key, defaultValue);
}

boost::intrusive_ptr<ISerializer> SerializerWrapper::CreateChild(const std::string& key)
{
    return m_serializer->CreateChild(key);
}

boost::intrusive_ptr<const ISerializer> SerializerWrapper::GetChild(const std::string& key) const
{
    return m_serializer->GetChild(key);
}

boost::intrusive_ptr<ISerializer> SerializerWrapper::GetChild(const std::string& key)
{
    return m_serializer->GetChild(key);
}

boost::intrusive_ptr<ISerializerCollection> SerializerWrapper::CreateCollection(const std::string& key)
{
    return m_serializer->CreateCollection(key);
}

boost::intrusive_ptr<const ISerializerCollection> SerializerWrapper::GetCollection(const std::string& key) const
{
    return m_serializer->GetCollection(key);
}

boost::intrusive_ptr<ISerializerCollection> SerializerWrapper::GetCollection(const std::string& key)
{
    return m_serializer->GetCollection(key);
}

} // namespace Orvane::PhotoUtil
