#pragma once

#include "XylFoundationExport.h"

#include <boost/exception/error_info.hpp>
#include <boost/exception/exception.hpp>
#include <boost/exception/info.hpp>

#include <exception>
#include <string>

namespace Orvane {

/// The message of an exception.
typedef boost::error_info<struct TagDescription_, std::string> TagDescription;
/// The call stack at the throw site, as GetCallStack gives it.
typedef boost::error_info<struct TagCallStack_, std::string> TagCallStack;

/// Base of the system's exceptions. Throw sites attach the message and the call
/// stack and throw through boost::throw_exception:
/// @code
/// boost::throw_exception(PhotoUtil::SerializerException()
///                        << TagDescription("Cannot open zip archive")
///                        << TagCallStack(GetCallStack()));
/// @endcode
/// what() returns the attached description, so that a top-level handler that
/// only knows std::exception still logs something useful.
class XYLFOUNDATION_EXPORT Exception : public virtual std::exception, public virtual boost::exception
{
public:
    Exception();
    Exception(const Exception&);
    Exception(Exception&&) noexcept;
    Exception& operator=(const Exception&);
    Exception& operator=(Exception&&) noexcept;
    ~Exception() override;

    const char* what() const noexcept override;
};

/// The calling thread's call stack, one frame a line.
XYLFOUNDATION_EXPORT std::string GetCallStack();

/// The description attached to any exception, or its what() text.
XYLFOUNDATION_EXPORT std::string GetExceptionDescription(const std::exception& e);

} // namespace Orvane
