#include "PhotoUtil/Interfaces/Exceptions/ConfigLoaderException.h"

#include <utility>

namespace Orvane::PhotoUtil {

ConfigLoaderException::ConfigLoaderException() = default;

ConfigLoaderException::ConfigLoaderException(const ConfigLoaderException& other) = default;

ConfigLoaderException::ConfigLoaderException(ConfigLoaderException&& other) noexcept = default;

ConfigLoaderException& ConfigLoaderException::operator=(const ConfigLoaderException& other)
{
    Exception::operator=(other);
    return *this;
}

ConfigLoaderException& ConfigLoaderException::operator=(ConfigLoaderException&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}

ConfigLoaderException::~ConfigLoaderException() = default;

} // namespace Orvane::PhotoUtil
