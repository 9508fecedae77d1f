#include "XylProperty/PropertyValueToString.h"

#include "XylProperty/RatioFromDouble.h"

#include <charconv>
#include <cmath>

namespace Orvane::Core {

namespace {

std::string DoubleToString(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    // std::to_chars ignores the C locale and gives the shortest text that
    // reads back to the same double.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

} // namespace

std::string PropertyValueToString(const Property& node)
{
    switch (node.Type()) {
    case PT_STRING:
        return node.GetString();
    case PT_DOUBLE:
        return DoubleToString(GetValue<double>(node));
    case PT_INT64:
        return std::to_string(GetValue<int64_t>(node));
    case PT_BOOL:
        return GetValue<bool>(node) ? "true" : "false";
    case PT_RATIONAL:
        return StringFromRatio(GetValue<Rational>(node));
    case PT_NONE:
        break;
    }
    return std::string();
}

} // namespace Orvane::Core
