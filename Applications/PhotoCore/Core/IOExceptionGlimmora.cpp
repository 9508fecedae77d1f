#include "Applications/PhotoCore/Core/IOExceptionGlimmora.h"

#include <boost/exception/info.hpp>

namespace Orvane::PhotoCore {

IOExceptionGlimmora::IOExceptionGlimmora(PhotoCoreError error)
{
    *this << TagPhotoCoreErrorCode(error);
}

IOExceptionGlimmora::IOExceptionGlimmora(const IOExceptionGlimmora& other) = default;
IOExceptionGlimmora::IOExceptionGlimmora(IOExceptionGlimmora&& other) noexcept = default;

IOExceptionGlimmora& IOExceptionGlimmora::operator=(const IOExceptionGlimmora& other)
{
    Exception::operator=(other);
    return *this;
}

IOExceptionGlimmora& IOExceptionGlimmora::operator=(IOExceptionGlimmora&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}

IOExceptionGlimmora::~IOExceptionGlimmora() = default;

} // namespace Orvane::PhotoCore
