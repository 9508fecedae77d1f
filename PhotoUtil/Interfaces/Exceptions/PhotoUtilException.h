#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "XylException/Exception.h"

namespace Orvane::PhotoUtil {

/// Base of the photo utility code's exceptions. The message travels in
/// TagDescription and the call stack in TagCallStack; what() returns the
/// message (see Exception). Throw sites attach both and throw through
/// boost::throw_exception:
/// @code
/// BOOST_THROW_EXCEPTION(PhotoUtil::SerializerException()
///                       << TagDescription("Cannot open zip archive")
///                       << TagCallStack(GetCallStack()));
/// @endcode
class GLIMMORAPHOTOUTILINT_EXPORT PhotoUtilException : public virtual Exception
{
public:
    PhotoUtilException();
    PhotoUtilException(const PhotoUtilException& other);
    PhotoUtilException(PhotoUtilException&& other) noexcept;
    /// Assigns the Exception part; the error information is shared, as
    /// boost::exception shares it.
    PhotoUtilException& operator=(const PhotoUtilException& other);
    PhotoUtilException& operator=(PhotoUtilException&& other) noexcept;
    ~PhotoUtilException() override;
};

} // namespace Orvane::PhotoUtil
