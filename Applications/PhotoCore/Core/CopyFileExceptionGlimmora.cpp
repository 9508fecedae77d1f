#include "Applications/PhotoCore/Core/CopyFileExceptionGlimmora.h"

#include "ProcBridge/ErrorInfo.h"

#include <boost/exception/info.hpp>

namespace Orvane::PhotoCore {

CopyFileExceptionGlimmora::CopyFileExceptionGlimmora(const ioPath& path)
{
    *this << TagPhotoCoreErrorCode(COPY_FILE_ERROR) << TagFilename(path.utf8string());
}

CopyFileExceptionGlimmora::CopyFileExceptionGlimmora(const CopyFileExceptionGlimmora& other) = default;
CopyFileExceptionGlimmora::CopyFileExceptionGlimmora(CopyFileExceptionGlimmora&& other) noexcept = default;

CopyFileExceptionGlimmora& CopyFileExceptionGlimmora::operator=(const CopyFileExceptionGlimmora& other)
{
    Exception::operator=(other);
    return *this;
}

CopyFileExceptionGlimmora& CopyFileExceptionGlimmora::operator=(CopyFileExceptionGlimmora&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}

CopyFileExceptionGlimmora::~CopyFileExceptionGlimmora() = default;

} // namespace Orvane::PhotoCore
