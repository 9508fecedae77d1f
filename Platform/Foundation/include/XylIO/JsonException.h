#pragma once

#include "XylFoundationExport.h"
#include "XylIO/CoreException.h"

#include <string>

namespace Orvane::Core {

/// Malformed JSON text, or a JSON document of the wrong structure.
class XYLFOUNDATION_EXPORT JsonException : public virtual CoreException
{
public:
    typedef boost::error_info<struct TagParseError_, std::string> TagParseError;

    JsonException();
    JsonException(const JsonException&);
    ~JsonException() override;
};

} // namespace Orvane::Core
