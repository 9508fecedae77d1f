#include "Applications/PhotoCore/Core/DownloadExceptionGlimmora.h"

#include <boost/exception/info.hpp>

namespace Orvane::PhotoCore {

DownloadExceptionGlimmora::DownloadExceptionGlimmora(PhotoCoreError error)
{
    *this << TagPhotoCoreErrorCode(error);
}

DownloadExceptionGlimmora::DownloadExceptionGlimmora(const DownloadExceptionGlimmora& other) = default;
DownloadExceptionGlimmora::DownloadExceptionGlimmora(DownloadExceptionGlimmora&& other) noexcept = default;

DownloadExceptionGlimmora& DownloadExceptionGlimmora::operator=(const DownloadExceptionGlimmora& other)
{
    Exception::operator=(other);
    return *this;
}

DownloadExceptionGlimmora& DownloadExceptionGlimmora::operator=(DownloadExceptionGlimmora&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}

DownloadExceptionGlimmora::~DownloadExceptionGlimmora() = default;

} // namespace Orvane::PhotoCore
