#include "PhotoUtil/Interfaces/Exceptions/ImageLoaderException.h"

#include <utility>

namespace Orvane::PhotoUtil {

ImageLoaderException::ImageLoaderException() = default;

ImageLoaderException::ImageLoaderException(const ImageLoaderException& other) = default;

ImageLoaderException::ImageLoaderException(ImageLoaderException&& other) noexcept = default;

ImageLoaderException& ImageLoaderException::operator=(const ImageLoaderException& other)
{
    Exception::operator=(other);
    return *this;
}

ImageLoaderException& ImageLoaderException::operator=(ImageLoaderException&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}

ImageLoaderException::~ImageLoaderException() = default;

} // namespace Orvane::PhotoUtil
