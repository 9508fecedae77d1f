#include "Applications/PhotoCore/Core/OpenExceptionGlimmora.h"

#include <boost/exception/info.hpp>

namespace Orvane::PhotoCore {

OpenExceptionGlimmora::OpenExceptionGlimmora()
{
    *this << TagPhotoCoreErrorCode(OPEN_ERROR);
}

OpenExceptionGlimmora::OpenExceptionGlimmora(const OpenExceptionGlimmora& other) = default;
OpenExceptionGlimmora::OpenExceptionGlimmora(OpenExceptionGlimmora&& other) noexcept = default;

OpenExceptionGlimmora& OpenExceptionGlimmora::operator=(const OpenExceptionGlimmora& other)
{
    Exception::operator=(other);
    return *this;
}

OpenExceptionGlimmora& OpenExceptionGlimmora::operator=(OpenExceptionGlimmora&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}

OpenExceptionGlimmora::~OpenExceptionGlimmora() = default;

} // namespace Orvane::PhotoCore
