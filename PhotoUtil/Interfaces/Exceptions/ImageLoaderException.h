#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Exceptions/PhotoUtilException.h"

namespace Orvane::PhotoUtil {

/// Failure of the still-image loader; its users treat it apart from other failures.
class GLIMMORAPHOTOUTILINT_EXPORT ImageLoaderException : public virtual PhotoUtilException
{
public:
    ImageLoaderException();
    ImageLoaderException(const ImageLoaderException& other);
    ImageLoaderException(ImageLoaderException&& other) noexcept;
    /// Assigns the Exception part; the error information is shared, as
    /// boost::exception shares it.
    ImageLoaderException& operator=(const ImageLoaderException& other);
    ImageLoaderException& operator=(ImageLoaderException&& other) noexcept;
    ~ImageLoaderException() override;
};

} // namespace Orvane::PhotoUtil
