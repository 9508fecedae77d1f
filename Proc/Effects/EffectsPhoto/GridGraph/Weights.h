#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace Orvane::Proc::GridGraph {

/// The capacity of the edge between two neighbouring pixels: 1025 for equal
/// colours, falling quickly with their difference to 1, so that the cut
/// follows the picture's edges. Tables, since every pixel has two edges to
/// weigh and the exponential is the costly part.
class Weights
{
public:
    /// Two grey bytes that differ by `difference` (0 ... 255).
    static int16_t Grey(uint32_t difference) { return GreyTable()[difference]; }

    /// Two colours whose three byte differences square to `sumOfSquares`.
    static int16_t Color(uint32_t sumOfSquares)
    {
        return sumOfSquares < COLOR_TABLE_SIZE ? ColorTable()[sumOfSquares] : 1;
    }

private:
    /// Beyond this sum the weight is 1: exp(-2048 / 144) * 1024 < 0.001.
    static constexpr uint32_t COLOR_TABLE_SIZE = 2048;

    static int16_t Weight(double exponent) { return static_cast<int16_t>(std::exp(-exponent) * 1024.0 + 1.0); }

    static const std::array<int16_t, 256>& GreyTable()
    {
        static const std::array<int16_t, 256> table = [] {
            std::array<int16_t, 256> values{};
            for (uint32_t d = 0; d < 256; ++d)
                values[d] = Weight(double(d) * double(d) * 0.0625);
            return values;
        }();
        return table;
    }

    static const std::array<int16_t, COLOR_TABLE_SIZE>& ColorTable()
    {
        static const std::array<int16_t, COLOR_TABLE_SIZE> table = [] {
            std::array<int16_t, COLOR_TABLE_SIZE> values{};
            for (uint32_t s = 0; s < COLOR_TABLE_SIZE; ++s)
                values[s] = Weight(double(s) / 9.0 * 0.0625);
            return values;
        }();
        return table;
    }
};

} // namespace Orvane::Proc::GridGraph
