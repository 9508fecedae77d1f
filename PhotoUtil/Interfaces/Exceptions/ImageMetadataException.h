#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Exceptions/PhotoUtilException.h"

namespace Orvane::PhotoUtil {

/// Failure of reading or writing image metadata.
class GLIMMORAPHOTOUTILINT_EXPORT ImageMetadataException : public virtual PhotoUtilException
{
public:
    ImageMetadataException();
    ImageMetadataException(const ImageMetadataException& other);
    ImageMetadataException(ImageMetadataException&& other) noexcept;
    /// Assigns the Exception part; the error information is shared, as
    /// boost::exception shares it.
    ImageMetadataException& operator=(const ImageMetadataException& other);
    ImageMetadataException& operator=(ImageMetadataException&& other) noexcept;
    ~ImageMetadataException() override;
};

} // namespace Orvane::PhotoUtil
