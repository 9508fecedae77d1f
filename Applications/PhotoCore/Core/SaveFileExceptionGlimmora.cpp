#include "Applications/PhotoCore/Core/SaveFileExceptionGlimmora.h"

#include "ProcBridge/ErrorInfo.h"

#include <boost/exception/info.hpp>

namespace Orvane::PhotoCore {

SaveFileExceptionGlimmora::SaveFileExceptionGlimmora(const ioPath& path)
{
    *this << TagPhotoCoreErrorCode(SAVE_FILE_ERROR) << TagFilename(path.utf8string());
}

SaveFileExceptionGlimmora::SaveFileExceptionGlimmora(const SaveFileExceptionGlimmora& other) = default;
SaveFileExceptionGlimmora::SaveFileExceptionGlimmora(SaveFileExceptionGlimmora&& other) noexcept = default;

SaveFileExceptionGlimmora& SaveFileExceptionGlimmora::operator=(const SaveFileExceptionGlimmora& other)
{
    Exception::operator=(other);
    return *this;
}

SaveFileExceptionGlimmora& SaveFileExceptionGlimmora::operator=(SaveFileExceptionGlimmora&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}

SaveFileExceptionGlimmora::~SaveFileExceptionGlimmora() = default;

} // namespace Orvane::PhotoCore
