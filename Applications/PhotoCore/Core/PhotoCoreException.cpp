#include "Applications/PhotoCore/Core/PhotoCoreException.h"

#include <boost/exception/get_error_info.hpp>
#include <boost/exception/info.hpp>

#include <map>
#include <mutex>
#include <string>

namespace Orvane::PhotoCore {

namespace {

/// The text of a code, kept for the life of the process so that what() can
/// hand out its address; there are only as many as there are codes.
const char* CodeText(PhotoCoreError error) noexcept
{
    static std::mutex mutex;
    static std::map<int32_t, std::string> texts;
    try {
        std::lock_guard<std::mutex> lock(mutex);
        std::string& text = texts[error];
        if (text.empty())
            text = "PhotoCoreError " + std::to_string(error);
        return text.c_str();
    } catch (...) {
        return "PhotoCoreError";
    }
}

} // namespace

PhotoCoreException::PhotoCoreException() = default;

PhotoCoreException::PhotoCoreException(PhotoCoreError error)
{
    *this << TagPhotoCoreErrorCode(error);
}

PhotoCoreException::PhotoCoreException(const PhotoCoreException& other) = default;
PhotoCoreException::PhotoCoreException(PhotoCoreException&& other) noexcept = default;

// The bases are virtual: assigning through Exception assigns each of them once.
PhotoCoreException& PhotoCoreException::operator=(const PhotoCoreException& other)
{
    Exception::operator=(other);
    return *this;
}

PhotoCoreException& PhotoCoreException::operator=(PhotoCoreException&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}

PhotoCoreException::~PhotoCoreException() = default;

const char* PhotoCoreException::what() const noexcept
{
    if (boost::get_error_info<TagDescription>(*this) == nullptr)
        if (const PhotoCoreError* error = boost::get_error_info<TagPhotoCoreErrorCode>(*this))
            return CodeText(*error);
    return Exception::what();
}

} // namespace Orvane::PhotoCore
