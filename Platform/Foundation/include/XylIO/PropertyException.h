#pragma once

#include "XylFoundationExport.h"
#include "XylIO/CoreException.h"

#include <string>

namespace Orvane::Core {

/// Failure of a property-tree access; names the property and the kinds.
class XYLFOUNDATION_EXPORT PropertyException : public virtual CoreException
{
public:
    typedef boost::error_info<struct TagPropertyName_, std::string> TagPropertyName;
    /// The kind found (a Core::PropertyTypes value).
    typedef boost::error_info<struct TagPropertyType_, int> TagPropertyType;
    /// The kind asked for (a Core::PropertyTypes value).
    typedef boost::error_info<struct TagRequestedType_, int> TagRequestedType;

    PropertyException();
    PropertyException(const PropertyException&);
    ~PropertyException() override;
};

} // namespace Orvane::Core
