#include "PhotoUtil/Interfaces/Exceptions/PhotoUtilException.h"

#include <utility>

namespace Orvane::PhotoUtil {

PhotoUtilException::PhotoUtilException() = default;

PhotoUtilException::PhotoUtilException(const PhotoUtilException& other) = default;

PhotoUtilException::PhotoUtilException(PhotoUtilException&& other) noexcept = default;

PhotoUtilException& PhotoUtilException::operator=(const PhotoUtilException& other)
{
    Exception::operator=(other);
    return *this;
}

PhotoUtilException& PhotoUtilException::operator=(PhotoUtilException&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}

PhotoUtilException::~PhotoUtilException() = default;

} // namespace Orvane::PhotoUtil
