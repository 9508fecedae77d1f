#include "Proc/Effects/EffectsPhoto/Details/RadialBlurKernels.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Proc::Details {

namespace {

constexpr int32_t MAX_SAMPLES = 256;

/// The three sums of a pixel's samples, each started with the pixel itself.
struct Sums
{
    uint16_t value[3];

    explicit Sums(const uint8_t* own) : value{own[0], own[1], own[2]} {}

    void Add(const uint8_t* p)
    {
        for (int k = 0; k < 3; ++k)
            value[k] = static_cast<uint16_t>(value[k] + p[k]);
    }

    void Store(uint8_t* out, int32_t count) const
    {
        for (int k = 0; k < 3; ++k)
            out[k] = static_cast<uint8_t>(std::min<int32_t>(value[k] / count, 255));
    }
};

/// A pixel that blurs with nothing: its own colour bytes.
void CopyColour(const uint8_t* own, uint8_t* out)
{
    for (int k = 0; k < 3; ++k)
        out[k] = own[k];
}

/// Walks the pixels of a target view; the visit gets the column, the row and
/// the target pixel.
template <class Visit>
void ForEachPixel(const PlaneTemplate<0>& target, uint32_t pixelSize, Visit visit)
{
    const uint32_t width = target.GetWidth() / pixelSize;
    for (uint32_t y = 0; y < target.GetHeight(); ++y) {
        uint8_t* out = target.GetOffsetPtr(0, y);
        for (uint32_t x = 0; x < width; ++x, out += pixelSize)
            visit(x, y, out);
    }
}

/// The distance of a pixel from the centre, rounded half up.
uint64_t CentreDistance(float dx, float dy)
{
    return static_cast<uint64_t>(RoundHalfUp(std::sqrt(static_cast<double>(dy * dy + dx * dx))));
}

/// The source pixel at a sample position, or the pixel itself outside the copy.
const uint8_t* Sample(const PlaneTemplate<1>& source, uint32_t pixelSize, int64_t px, int64_t py, uint32_t width,
                      uint32_t height, const uint8_t* own)
{
    if (px < 0 || py < 0 || px >= int64_t(width) || py >= int64_t(height))
        return own;
    return source.GetOffsetPtr(uint32_t(px) * pixelSize, uint32_t(py));
}

} // namespace

int32_t RoundHalfAway(double v)
{
    return static_cast<int32_t>(v >= 0.0 ? v + 0.5 : v - 0.5);
}

int64_t RoundHalfUp(double v)
{
    return static_cast<int64_t>(v + 0.5);
}

int32_t SampleCount(uint32_t width, uint32_t height, double strength)
{
    const double length = std::max(double(height) * strength, double(width) * strength);
    if (!(length > 0.0))
        return 0;
    return std::min(RoundHalfAway(std::min(length, 1e6)) / 2, MAX_SAMPLES);
}

std::vector<Offset> LinearOffsets(int32_t n, double angle)
{
    const float a = static_cast<float>(angle * M_PI / 180.0);
    const float cosine = std::cos(a);
    const float sine = std::sin(a);
    std::vector<Offset> offsets;
    for (int32_t i = -n; i <= n; ++i) {
        const Offset offset{RoundHalfAway(double(float(i) * cosine)), RoundHalfAway(double(float(i) * sine))};
        if (offsets.empty() || !(offsets.back() == offset))
            offsets.push_back(offset);
    }
    return offsets;
}

CropInfo LinearReach(const std::vector<Offset>& offsets)
{
    CropInfo reach;
    for (const Offset& o : offsets) {
        reach.left = std::max<uint32_t>(reach.left, o.x < 0 ? uint32_t(-o.x) : 0);
        reach.right = std::max<uint32_t>(reach.right, o.x > 0 ? uint32_t(o.x) : 0);
        reach.top = std::max<uint32_t>(reach.top, o.y < 0 ? uint32_t(-o.y) : 0);
        reach.bottom = std::max<uint32_t>(reach.bottom, o.y > 0 ? uint32_t(o.y) : 0);
    }
    return reach;
}

void LinearBlur(const PlaneTemplate<1>& padded, const PlaneTemplate<0>& target, uint32_t pixelSize,
                const std::vector<Offset>& offsets, const CropInfo& reach)
{
    const uint32_t count = static_cast<uint32_t>(offsets.size());
    ForEachPixel(target, pixelSize, [&](uint32_t x, uint32_t y, uint8_t* out) {
        uint32_t sums[3] = {0, 0, 0};
        for (const Offset& o : offsets) {
            const uint8_t* p = padded.GetOffsetPtr(uint32_t(int64_t(reach.left) + x + o.x) * pixelSize,
                                                   uint32_t(int64_t(reach.top) + y + o.y));
            for (int k = 0; k < 3; ++k)
                sums[k] += p[k];
        }
        for (int k = 0; k < 3; ++k)
            out[k] = static_cast<uint8_t>(std::min<uint32_t>(sums[k] / count, 255));
    });
}

void ZoomBlur(const PlaneTemplate<1>& source, const PlaneTemplate<0>& target, uint32_t pixelSize, int32_t n, float cx,
              float cy)
{
    const uint32_t width = target.GetWidth() / pixelSize;
    const uint32_t height = target.GetHeight();
    const float step = 2.0f / static_cast<float>(height);
    ForEachPixel(target, pixelSize, [&](uint32_t x, uint32_t y, uint8_t* out) {
        const uint8_t* own = source.GetOffsetPtr(x * pixelSize, y);
        const float dx = cx - static_cast<float>(x);
        const float dy = cy - static_cast<float>(y);
        if (CentreDistance(dx, dy) < 2) {
            CopyColour(own, out);
            return;
        }
        const float sx = dx * step;
        const float sy = dy * step;
        Sums sums(own);
        for (int32_t j = 1; j <= n; ++j) {
            const float fx = static_cast<float>(j) * sx + static_cast<float>(x);
            const float fy = static_cast<float>(j) * sy + static_cast<float>(y);
            sums.Add(Sample(source, pixelSize, RoundHalfUp(fx), RoundHalfUp(fy), width, height, own));
        }
        sums.Store(out, n + 1);
    });
}

void RotationTables::Prepare(uint32_t width, uint32_t height, int32_t n, double angle, double xFraction,
                             double yFraction)
{
    if (m_built && width == m_width && height == m_height && n == m_n && angle == m_angle && xFraction == m_xFraction
        && yFraction == m_yFraction)
        return;
    m_built = true;
    m_width = width;
    m_height = height;
    m_n = n;
    m_angle = angle;
    m_xFraction = xFraction;
    m_yFraction = yFraction;

    const double reachX = std::max(1.0 - xFraction, xFraction) * width + 1.0;
    const double reachY = std::max(1.0 - yFraction, yFraction) * height + 1.0;
    m_distances = static_cast<uint64_t>(std::sqrt(reachX * reachX + reachY * reachY));
    // One row more than the distances below the reach: a corner pixel can
    // round to the reach itself.
    const size_t rows = size_t(m_distances) + 1;
    m_sin.assign(rows * size_t(std::max(n, 0)), 0.0f);
    m_cos.assign(rows * size_t(std::max(n, 0)), 1.0f);
    if (n <= 0)
        return;
    const float a = static_cast<float>(angle * M_PI / 180.0);
    for (uint64_t r = 1; r < rows; ++r) {
        const float t = ((a / static_cast<float>(n)) * static_cast<float>(r)) / static_cast<float>(width);
        for (int32_t j = 1; j <= n; ++j) {
            m_sin[Index(r, j)] = std::sin(static_cast<float>(j) * t);
            m_cos[Index(r, j)] = std::cos(static_cast<float>(j) * t);
        }
    }
}

void RotatingBlur(const PlaneTemplate<1>& source, const PlaneTemplate<0>& target, uint32_t pixelSize, int32_t n,
                  float cx, float cy, const RotationTables& tables)
{
    const uint32_t width = target.GetWidth() / pixelSize;
    const uint32_t height = target.GetHeight();
    ForEachPixel(target, pixelSize, [&](uint32_t x, uint32_t y, uint8_t* out) {
        const uint8_t* own = source.GetOffsetPtr(x * pixelSize, y);
        const float dx = cx - static_cast<float>(x);
        const float dy = cy - static_cast<float>(y);
        const uint64_t d = CentreDistance(dx, dy);
        if (d < 2) {
            CopyColour(own, out);
            return;
        }
        const uint64_t row = std::min(d, tables.GetMaxDistance());
        const float ux = dx / static_cast<float>(d);
        const float uy = dy / static_cast<float>(d);
        const float scale = 2.0f * static_cast<float>(d) / static_cast<float>(height);
        Sums sums(own);
        for (int32_t j = 1; j <= n; ++j) {
            const float s = tables.Sin(row, j);
            const float c = tables.Cos(row, j);
            const float fj = static_cast<float>(j);
            const float fx = (c * (fj * ux) - s * (fj * uy)) * scale + static_cast<float>(x);
            const float fy = (s * (fj * ux) + c * (fj * uy)) * scale + static_cast<float>(y);
            sums.Add(Sample(source, pixelSize, RoundHalfUp(fx), RoundHalfUp(fy), width, height, own));
        }
        sums.Store(out, n + 1);
    });
}

} // namespace Orvane::Proc::Details
