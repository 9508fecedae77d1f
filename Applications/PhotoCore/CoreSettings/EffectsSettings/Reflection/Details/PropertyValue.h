#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/NumberText.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/PropertyType.h"
#include "ParamCore/Color.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Orvane::Reflection {

/// How a property of value type T crosses the three channels of a meta class
/// (double, 64-bit integer, text), and its type code. There is one for each
/// value type a parameter class may reflect; any other type does not compile.
template <class T, class Enable = void>
struct PropertyValue;

template <>
struct PropertyValue<bool>
{
    static constexpr PropertyType TYPE = PropertyType::Bool;
    static double ToDouble(bool value) { return value ? 1.0 : 0.0; }
    static int64_t ToInt(bool value) { return value ? 1 : 0; }
    static std::string ToString(bool value) { return value ? "1" : "0"; }
    /// True at 1e-5 or more away from 0.
    static bool FromDouble(double value) { return std::fabs(value) >= 1e-5; }
    static bool FromInt(int64_t value) { return value != 0; }
    /// Reads back what ToString writes: a number, true unless 0.
    static bool FromString(const std::string& text) { return NumberText::ParseInt(text) != 0; }
};

template <>
struct PropertyValue<unsigned char>
{
    static constexpr PropertyType TYPE = PropertyType::UInt8;
    static double ToDouble(unsigned char value) { return value; }
    static int64_t ToInt(unsigned char value) { return value; }
    static std::string ToString(unsigned char value) { return NumberText::Decimal(uint64_t(value)); }
    static unsigned char FromDouble(double value)
    {
        return static_cast<unsigned char>(NumberText::TruncateToInt32(value));
    }
    static unsigned char FromInt(int64_t value) { return static_cast<unsigned char>(value); }
    static unsigned char FromString(const std::string& text)
    {
        return static_cast<unsigned char>(NumberText::ParseInt(text));
    }
};

template <>
struct PropertyValue<int>
{
    static constexpr PropertyType TYPE = PropertyType::Int32;
    static double ToDouble(int value) { return value; }
    static int64_t ToInt(int value) { return value; }
    static std::string ToString(int value) { return NumberText::Decimal(int64_t(value)); }
    static int FromDouble(double value) { return NumberText::TruncateToInt32(value); }
    /// The low 32 bits.
    static int FromInt(int64_t value) { return static_cast<int>(static_cast<uint32_t>(value)); }
    static int FromString(const std::string& text) { return NumberText::ParseInt(text); }
};

template <>
struct PropertyValue<unsigned int>
{
    static constexpr PropertyType TYPE = PropertyType::UInt32;
    static double ToDouble(unsigned int value) { return value; }
    static int64_t ToInt(unsigned int value) { return value; }
    static std::string ToString(unsigned int value) { return NumberText::Decimal(uint64_t(value)); }
    static unsigned int FromDouble(double value) { return static_cast<uint32_t>(NumberText::TruncateToInt64(value)); }
    static unsigned int FromInt(int64_t value) { return static_cast<uint32_t>(value); }
    /// Read as an int, so that 4294967295 is out of range.
    static unsigned int FromString(const std::string& text)
    {
        return static_cast<uint32_t>(NumberText::ParseInt(text));
    }
};

/// int64_t and long long, whichever of the two a parameter class names.
template <class T>
struct PropertyValue<T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8>>
{
    static constexpr PropertyType TYPE = PropertyType::Int64;
    static double ToDouble(T value) { return static_cast<double>(value); }
    static int64_t ToInt(T value) { return value; }
    static std::string ToString(T value) { return NumberText::Decimal(int64_t(value)); }
    static T FromDouble(double value) { return NumberText::TruncateToInt64(value); }
    static T FromInt(int64_t value) { return value; }
    static T FromString(const std::string& text) { return NumberText::ParseLongLong(text); }
};

template <>
struct PropertyValue<double>
{
    static constexpr PropertyType TYPE = PropertyType::Double;
    static double ToDouble(double value) { return value; }
    static int64_t ToInt(double value) { return NumberText::TruncateToInt64(value); }
    static std::string ToString(double value) { return NumberText::Fixed(value); }
    static double FromDouble(double value) { return value; }
    static double FromInt(int64_t value) { return static_cast<double>(value); }
    static double FromString(const std::string& text) { return NumberText::ParseDouble(text); }
};

/// Any enumeration, as the unsigned 32-bit number of its value. Stored values
/// are not checked against the enumerators.
template <class T>
struct PropertyValue<T, std::enable_if_t<std::is_enum_v<T>>>
{
    static constexpr PropertyType TYPE = PropertyType::Enum;
    static double ToDouble(T value) { return Number(value); }
    static int64_t ToInt(T value) { return Number(value); }
    static std::string ToString(T value) { return NumberText::Decimal(uint64_t(Number(value))); }
    static T FromDouble(double value) { return FromNumber(static_cast<uint32_t>(NumberText::TruncateToInt64(value))); }
    static T FromInt(int64_t value) { return FromNumber(static_cast<uint32_t>(value)); }
    static T FromString(const std::string& text)
    {
        return FromNumber(static_cast<uint32_t>(NumberText::ParseInt(text)));
    }

private:
    using Underlying = std::underlying_type_t<T>;
    static uint32_t Number(T value) { return static_cast<uint32_t>(static_cast<Underlying>(value)); }
    static T FromNumber(uint32_t number) { return static_cast<T>(static_cast<Underlying>(number)); }
};

/// A colour as its packed RGBA value (Proc::Color::rgba), never negative. It
/// has no text form: as text it reads empty, and any text makes it
/// transparent.
template <>
struct PropertyValue<Proc::Color>
{
    static constexpr PropertyType TYPE = PropertyType::UInt32;
    static double ToDouble(const Proc::Color& value) { return value.rgba(); }
    static int64_t ToInt(const Proc::Color& value) { return value.rgba(); }
    static std::string ToString(const Proc::Color&) { return std::string(); }
    static Proc::Color FromDouble(double value)
    {
        return Proc::Color::FromRGBA(static_cast<uint32_t>(NumberText::TruncateToInt64(value)));
    }
    static Proc::Color FromInt(int64_t value) { return Proc::Color::FromRGBA(static_cast<uint32_t>(value)); }
    static Proc::Color FromString(const std::string&) { return Proc::Color::Transparent(); }
};

template <>
struct PropertyValue<std::string>
{
    static constexpr PropertyType TYPE = PropertyType::String;
    static double ToDouble(const std::string& value) { return NumberText::ParseDouble(value); }
    static int64_t ToInt(const std::string& value) { return NumberText::ParseLongLong(value); }
    static std::string ToString(const std::string& value) { return value; }
    static std::string FromDouble(double value) { return NumberText::Fixed(value); }
    static std::string FromInt(int64_t value) { return NumberText::Decimal(value); }
    static std::string FromString(const std::string& text) { return text; }
};

} // namespace Orvane::Reflection
