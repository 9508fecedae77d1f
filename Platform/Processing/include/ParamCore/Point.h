#pragma once

namespace Orvane::Proc::Geometry {

/// A point with coordinates of type T.
template <class T>
struct Point
{
    T x{};
    T y{};

    constexpr Point() = default;
    constexpr Point(T px, T py) : x(px), y(py) {}

    constexpr bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(const Point& other) const { return !(*this == other); }
};

} // namespace Orvane::Proc::Geometry
