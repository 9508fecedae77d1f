#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace Orvane::Reflection::NumberText {

namespace {

// The white space of the C locale, whatever the process's locale says.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Where the number starts: past the white space and a '+', which from_chars
// does not take; a '-' stays for from_chars. Null when a second sign follows
// the '+', which the standard parsers refuse.
const char* NumberStart(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && IsSpace(*first))
        ++first;
    if (first != last && *first == '+') {
        ++first;
        if (first != last && (*first == '-' || *first == '+'))
            return nullptr;
    }
    return first;
}

[[noreturn]] void Fail(std::errc error, const char* function)
{
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range(std::string(function) + " argument out of range");
    throw std::invalid_argument(std::string("invalid ") + function + " argument");
}

template <class T>
T ParseInteger(const std::string& text, const char* function)
{
    const char* first = NumberStart(text);
    if (!first)
        Fail(std::errc::invalid_argument, function);
    T value = 0;
    const std::from_chars_result result = std::from_chars(first, text.data() + text.size(), value, 10);
    if (result.ec != std::errc())
        Fail(result.ec, function);
    return value;
}

bool StartsWithHexPrefix(const char* first, const char* last)
{
    return last - first >= 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X');
}

template <class Number>
std::string ToChars(Number value)
{
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

} // namespace

int ParseInt(const std::string& text)
{
    return ParseInteger<int>(text, "stoi");
}

long long ParseLongLong(const std::string& text)
{
    return ParseInteger<long long>(text, "stoll");
}

double ParseDouble(const std::string& text)
{
    const char* first = NumberStart(text);
    if (!first)
        Fail(std::errc::invalid_argument, "stod");
    const char* last = text.data() + text.size();
    // stod reads "0x1.8p1" as a hexadecimal float; from_chars wants it
    // without its prefix and sign.
    const bool negative = first != last && *first == '-';
    const char* digits = negative ? first + 1 : first;
    double value = 0.0;
    std::from_chars_result result{};
    if (StartsWithHexPrefix(digits, last) && last - digits > 2 && digits[2] != '-' && digits[2] != '+') {
        result = std::from_chars(digits + 2, last, value, std::chars_format::hex);
        if (result.ec == std::errc::invalid_argument) {
            // "0x" followed by no hexadecimal digit: stod reads the 0 alone.
            result = std::from_chars(first, digits + 1, value);
        } else if (negative) {
            value = -value;
        }
    } else {
        result = std::from_chars(first, last, value, std::chars_format::general);
    }
    if (result.ec != std::errc())
        Fail(result.ec, "stod");
    return value;
}

std::string Fixed(double value)
{
    // The longest fixed form of a double has 309 digits before the point.
    char buffer[400];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

std::string Decimal(int64_t value)
{
    return ToChars(value);
}

std::string Decimal(uint64_t value)
{
    return ToChars(value);
}

int32_t TruncateToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483649.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int64_t TruncateToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<int64_t>::max();
    if (value < -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

} // namespace Orvane::Reflection::NumberText
