#pragma once

#include <cstdint>

namespace Orvane::Proc {

/// A rational constant N / D of type T known at compile time. It carries no
/// data: templates take it as an argument where a class needs a default that is
/// not an integer, and read the value through `value`.
/// @code
/// template <class Default> struct Length { double value = Default::value; };
/// Length<Proc::Z<double, 1, 4, void>> quarter; // 0.25
/// @endcode
/// The last argument tells constants of equal value apart where a user needs
/// distinct types; the framework passes void.
template <class T, int64_t N, int64_t D, class Tag = void>
struct Z
{
    static_assert(D != 0, "a rational constant needs a denominator other than 0");

    static constexpr T value = static_cast<T>(N) / static_cast<T>(D);

    constexpr operator T() const { return value; }
};

} // namespace Orvane::Proc
