#include "XylIO/PropertyException.h"

namespace Orvane::Core {

PropertyException::PropertyException() = default;
PropertyException::PropertyException(const PropertyException&) = default;
PropertyException::~PropertyException() = default;

} // namespace Orvane::Core
