#include "XylIO/JsonException.h"

namespace Orvane::Core {

JsonException::JsonException() = default;
JsonException::JsonException(const JsonException&) = default;
JsonException::~JsonException() = default;

} // namespace Orvane::Core
