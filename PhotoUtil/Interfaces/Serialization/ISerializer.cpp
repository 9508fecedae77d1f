#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

namespace Orvane::PhotoUtil {

ISerializer::~ISerializer() = default;

std::string ISerializer::Get(const std::string& key, const char* defaultValue) const
{
    return Get(key, defaultValue ? std::string(defaultValue) : std::string());
}

unsigned char ISerializer::Get(const std::string& key, unsigned char defaultValue) const
{
    return static_cast<unsigned char>(Get(key, static_cast<uint64_t>(defaultValue)) & 0xFFu);
}

int ISerializer::Get(const std::string& key, int defaultValue) const
{
    const uint64_t stored = Get(key, static_cast<uint64_t>(static_cast<int64_t>(defaultValue)));
    return static_cast<int>(static_cast<uint32_t>(stored));
}

unsigned int ISerializer::Get(const std::string& key, unsigned int defaultValue) const
{
    return static_cast<unsigned int>(Get(key, static_cast<uint64_t>(defaultValue)) & 0xFFFFFFFFu);
}

} // namespace Orvane::PhotoUtil
