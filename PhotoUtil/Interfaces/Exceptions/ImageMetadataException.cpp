#include "PhotoUtil/Interfaces/Exceptions/ImageMetadataException.h"

#include <utility>

namespace Orvane::PhotoUtil {

ImageMetadataException::ImageMetadataException() = default;

ImageMetadataException::ImageMetadataException(const ImageMetadataException& other) = default;

ImageMetadataException::ImageMetadataException(ImageMetadataException&& other) noexcept = default;

ImageMetadataException& ImageMetadataException::operator=(const ImageMetadataException& other)
{
    Exception::operator=(other);
    return *this;
}

ImageMetadataException& ImageMetadataException::operator=(ImageMetadataException&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}

ImageMetadataException::~ImageMetadataException() = default;

} // namespace Orvane::PhotoUtil
