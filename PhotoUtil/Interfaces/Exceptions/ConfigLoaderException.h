#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Exceptions/PhotoUtilException.h"

namespace Orvane::PhotoUtil {

/// Failure of the configuration-file reader.
class GLIMMORAPHOTOUTILINT_EXPORT ConfigLoaderException : public virtual PhotoUtilException
{
public:
    ConfigLoaderException();
    ConfigLoaderException(const ConfigLoaderException& other);
    ConfigLoaderException(ConfigLoaderException&& other) noexcept;
    /// Assigns the Exception part; the error information is shared, as
    /// boost::exception shares it.
    ConfigLoaderException& operator=(const ConfigLoaderException& other);
    ConfigLoaderException& operator=(ConfigLoaderException&& other) noexcept;
    ~ConfigLoaderException() override;
};

} // namespace Orvane::PhotoUtil
