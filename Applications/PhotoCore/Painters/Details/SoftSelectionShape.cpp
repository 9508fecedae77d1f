#include "Applications/PhotoCore/Painters/Details/SoftSelectionShape.h"

#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "ProcBridge/IDataVideo.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Orvane::PhotoCore::Painters::Details {

double SoftShapeSigma(unsigned int smooth, int64_t width, int64_t height)
{
    const double sigma = static_cast<double>(smooth) * 0.001 * static_cast<double>(std::min(width, height));
    return std::min(sigma, 1024.0);
}

void FeatherSoftShape(const Proc::ICoreFactories* factories, boost::intrusive_ptr<Proc::IDataVideo>& shape,
                      double sigma)
{
    Proc::SettingsEffectBlur blur(Proc::SettingsEffectBlur::ALGORITHM_GAUSSIAN);
    blur.SetDevX(sigma);
    blur.SetDevY(sigma);
    RunEffectWithSettings(factories, blur, shape, nullptr);
}

bool MergeSoftShape(const Proc::Details::PlaneTemplate<1>& shape, const Proc::Details::PlaneTemplate<0>& mask,
                    bool lower, Proc::CropInfo& changed)
{
    const uint32_t width = std::min(shape.GetWidth(), mask.GetWidth());
    const uint32_t height = std::min(shape.GetHeight(), mask.GetHeight());
    bool any = false;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* source = shape.GetOffsetPtr(0, y);
        uint8_t* target = mask.GetOffsetPtr(0, y);
        // Rows the shape leaves alone are the common case; find the written
        // span first so that the box grows once per row.
        uint32_t first = width;
        uint32_t last = 0;
        for (uint32_t x = 0; x < width; ++x) {
            const bool write = lower ? source[x] < target[x] : source[x] > target[x];
            if (!write)
                continue;
            target[x] = source[x];
            first = std::min(first, x);
            last = x;
        }
        if (first <= last && first < width) {
            changed.Apart(first, y);
            changed.Apart(last, y);
            any = true;
        }
    }
    return any;
}

void DrawRoundedRectangle(const Proc::Details::PlaneTemplate<0>& plane, int x0, int y0, int x1, int y1, int radiusPct,
                          uint8_t value)
{
    const int w = x1 - x0;
    const int h = y1 - y0;
    if (w <= 0 || h <= 0)
        return;
    const auto fill = [&](int left, int top, int right, int bottom) {
        if (left >= right)
            return;
        for (int y = top; y < bottom; ++y)
            std::memset(plane.GetOffsetPtr(static_cast<uint32_t>(left), static_cast<uint32_t>(y)), value,
                        static_cast<size_t>(right - left));
    };
    int r = 0;
    if (radiusPct != 0)
        r = static_cast<int>(std::ceil(std::min(w, h) * 0.5 * radiusPct / 100.0) + 0.1);
    // Rounded up on an odd side, the radius would pass half of it and the
    // corner squares would overlap, leaving bands of negative width; the
    // rounding stops at half the shorter side (also for percentages over 100).
    r = std::clamp(r, 0, std::min(w, h) / 2);
    if (r == 0) {
        fill(x0, y0, x1, y1);
        return;
    }
    fill(x0 + r, y0 + r, x1 - r, y1 - r);
    fill(x0 + r, y0, x1 - r, y0 + r); // top band
    fill(x0 + r, y1 - r, x1 - r, y1); // bottom band
    fill(x0, y0 + r, x0 + r, y1 - r); // left band
    fill(x1 - r, y0 + r, x1, y1 - r); // right band
    const int64_t r2 = int64_t(r) * r;
    // Each corner square [cx0, cx0 + r) x [cy0, cy0 + r) round its inner
    // corner (ix, iy); on the right and bottom the inner corner is the last
    // pixel before the square, so that the shape is mirror-symmetric.
    const int corners[4][4] = {{x0, y0, x0 + r, y0 + r},
                               {x1 - r, y0, x1 - r - 1, y0 + r},
                               {x0, y1 - r, x0 + r, y1 - r - 1},
                               {x1 - r, y1 - r, x1 - r - 1, y1 - r - 1}};
    for (const auto& corner : corners) {
        const int cx0 = corner[0];
        const int cy0 = corner[1];
        const int ix = corner[2];
        const int iy = corner[3];
        for (int y = cy0; y < cy0 + r; ++y)
            for (int x = cx0; x < cx0 + r; ++x) {
                const int64_t ddx = x - ix;
                const int64_t ddy = y - iy;
                *plane.GetOffsetPtr(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) =
                    ddx * ddx + ddy * ddy <= r2 ? value : 0;
            }
    }
}

} // namespace Orvane::PhotoCore::Painters::Details
