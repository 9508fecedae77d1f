#include "PhotoUtil/Interfaces/Serialization/ISerializerBase.h"

namespace Orvane::PhotoUtil {

ISerializerBase::~ISerializerBase() = default;

void ISerializerBase::Set(const std::string& key, unsigned char value)
{
    Set(key, static_cast<uint64_t>(value));
}

void ISerializerBase::Set(const std::string& key, int value)
{
    Set(key, static_cast<uint64_t>(static_cast<int64_t>(value)));
}

void ISerializerBase::Set(const std::string& key, unsigned int value)
{
    Set(key, static_cast<uint64_t>(value));
}

void ISerializerBase::Set(const std::string& key, const char* value)
{
    Set(key, value ? std::string(value) : std::string());
}

} // namespace Orvane::PhotoUtil
