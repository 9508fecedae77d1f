#include "PhotoUtil/Interfaces/Exceptions/SerializerException.h"

#include <utility>

namespace Orvane::PhotoUtil {

SerializerException::SerializerException() = default;

SerializerException::SerializerException(const SerializerException& other) = default;

SerializerException::SerializerException(SerializerException&& other) noexcept = default;

SerializerException& SerializerException::operator=(const SerializerException& other)
{
    Exception::operator=(other);
    return *this;
}

SerializerException& SerializerException::operator=(SerializerException&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}

SerializerException::~SerializerException() = default;

} // namespace Orvane::PhotoUtil
