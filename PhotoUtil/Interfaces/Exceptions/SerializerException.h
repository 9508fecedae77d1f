#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Exceptions/PhotoUtilException.h"

namespace Orvane::PhotoUtil {

/// Failure of the zip blob writer and reader.
class GLIMMORAPHOTOUTILINT_EXPORT SerializerException : public virtual PhotoUtilException
{
public:
    SerializerException();
    SerializerException(const SerializerException& other);
    SerializerException(SerializerException&& other) noexcept;
    /// Assigns the Exception part; the error information is shared, as
    /// boost::exception shares it.
    SerializerException& operator=(const SerializerException& other);
    SerializerException& operator=(SerializerException&& other) noexcept;
    ~SerializerException() override;
};

} // namespace Orvane::PhotoUtil
