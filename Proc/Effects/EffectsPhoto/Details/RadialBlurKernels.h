#pragma once

#include "ParamCore/CropInfo.h"
#include "ProcBridge/PlaneTemplate.h"

#include <cstdint>
#include <vector>

namespace Orvane::Proc::Details {

// The three blurs of the radial blur effect, on packed pixels of which bytes
// 0, 1 and 2 are blurred alike (further bytes are not written). The sample
// positions are rounded as the effect always has, so that a result is the
// same byte for byte on every machine.

/// v + 0.5 for v >= 0, v - 0.5 below, truncated toward zero.
int32_t RoundHalfAway(double v);
/// v + 0.5 truncated toward zero whatever the sign: -1.5 < v < 0.5 gives 0.
int64_t RoundHalfUp(double v);

/// Samples on each side of a pixel for a blur of `strength` (a fraction of
/// the larger side) on a width x height copy: half the rounded length, held
/// to 0 ... 256 so that 257 samples of 255 fit the blurs' 16-bit sums.
int32_t SampleCount(uint32_t width, uint32_t height, double strength);

struct Offset
{
    int32_t x;
    int32_t y;
    bool operator==(const Offset& other) const { return x == other.x && y == other.y; }
};

/// The pixel offsets of a straight blur of n samples each way along the
/// angle (degrees): i (cos a, sin a) rounded for i = -n ... n, without
/// repeating the previous offset.
std::vector<Offset> LinearOffsets(int32_t n, double angle);

/// How far the offsets reach to each side: left, right, top, bottom.
CropInfo LinearReach(const std::vector<Offset>& offsets);

/// The straight blur: each pixel of `target` (width x height) the truncated
/// mean of the padded source's pixels at its offsets; the picture lies at
/// (reach.left, reach.top) of `padded`.
void LinearBlur(const PlaneTemplate<1>& padded, const PlaneTemplate<0>& target, uint32_t pixelSize,
                const std::vector<Offset>& offsets, const CropInfo& reach);

/// The zoom blur towards (cx, cy): n samples stepping from each pixel
/// towards the centre over 2n / height of the distance; pixels nearer than 2
/// to the centre, and samples that fall outside, take the pixel itself.
void ZoomBlur(const PlaneTemplate<1>& source, const PlaneTemplate<0>& target, uint32_t pixelSize, int32_t n, float cx,
              float cy);

/// Sines and cosines of the turning zoom, per distance from the centre and
/// sample: at distance r the n samples turn through angle * r / width.
class RotationTables
{
public:
    /// Rebuilds the tables unless they were built for these values.
    void Prepare(uint32_t width, uint32_t height, int32_t n, double angle, double xFraction, double yFraction);

    /// The largest distance with a row of its own.
    uint64_t GetMaxDistance() const { return m_distances; }
    float Sin(uint64_t distance, int32_t sample) const { return m_sin[Index(distance, sample)]; }
    float Cos(uint64_t distance, int32_t sample) const { return m_cos[Index(distance, sample)]; }

private:
    size_t Index(uint64_t distance, int32_t sample) const
    {
        return size_t(distance) * size_t(m_n) + size_t(sample - 1);
    }

    std::vector<float> m_sin;
    std::vector<float> m_cos;
    uint64_t m_distances = 0;
    bool m_built = false;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    int32_t m_n = 0;
    double m_angle = 0.0;
    double m_xFraction = 0.0;
    double m_yFraction = 0.0;
};

/// The zoom blur with each sample turned around the pixel's line to the
/// centre by the tables.
void RotatingBlur(const PlaneTemplate<1>& source, const PlaneTemplate<0>& target, uint32_t pixelSize, int32_t n,
                  float cx, float cy, const RotationTables& tables);

} // namespace Orvane::Proc::Details
