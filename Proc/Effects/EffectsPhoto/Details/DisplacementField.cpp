#include "Proc/Effects/EffectsPhoto/Details/DisplacementField.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Proc::Details {

void DisplacementField::Reset(uint32_t width, uint32_t height)
{
    m_width = width;
    m_height = height;
    m_pairs.assign(size_t(width) * height, Pair(0.0f, 0.0f));
}

CropInfo DisplacementField::AddStroke(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t size,
                                      double strength)
{
    // A brush of no size has no radius to measure distances in.
    if (size <= 0)
        return CropInfo();
    const int64_t ex = int64_t(toX) - fromX;
    const int64_t ey = int64_t(toY) - fromY;
    const float length = std::sqrt(static_cast<float>(ex * ex + ey * ey));
    // A stroke of length 0 has no direction: NaN, which no distance test
    // below accepts, so it pushes nothing.
    const float ux = static_cast<float>(ex) / length;
    const float uy = static_cast<float>(ey) / length;

    const int64_t half = size / 2;
    const int64_t left = std::max<int64_t>(std::min(fromX, toX) - half, 0);
    const int64_t top = std::max<int64_t>(std::min(fromY, toY) - half, 0);
    const int64_t right = std::min<int64_t>(std::max(fromX, toX) - half + size, m_width);
    const int64_t bottom = std::min<int64_t>(std::max(fromY, toY) - half + size, m_height);
    if (left >= m_width || top >= m_height || left >= right || top >= bottom)
        return CropInfo();

    const float radius = static_cast<float>(size) * 0.5f;
    const float segment = (static_cast<float>(ex) * ux + static_cast<float>(ey) * uy) / radius;
    const float amplitude = static_cast<float>(strength * (size * 0.2) / 100.0);

    // The new pairs are worked out first and stored only when every one of
    // them is sound.
    std::vector<std::pair<size_t, Pair>> pushed;
    for (int64_t x = left; x < right; ++x) {
        for (int64_t y = top; y < bottom; ++y) {
            const float a = static_cast<float>(x - fromX);
            const float b = static_cast<float>(y - fromY);
            const float along = (a * ux + b * uy) / radius;
            const float across = (b * ux - a * uy) / radius;
            float d = 10.0f;
            if (along >= 0.0f && along <= segment)
                d = std::fabs(across);
            else if (along < 0.0f)
                d = std::sqrt(along * along + across * across);
            else if (along > segment)
                d = std::sqrt((along - segment) * (along - segment) + across * across);
            if (!(d < 1.0f))
                continue;
            float w = amplitude;
            if (!(d < 0.25f)) {
                const double s = (static_cast<double>(d) - 0.25) / 0.75;
                w = static_cast<float>((2.0 * s * s * s - 3.0 * s * s + 1.0) * amplitude);
            }
            const Pair& old = At(uint32_t(x), uint32_t(y));
            const float m = std::sqrt(old.first * old.first + old.second * old.second);
            Pair next(w * ux, w * uy);
            if (!(m < 1e-5f)) {
                if (!(m + w > 0.0f))
                    return CropInfo();
                const float scale = std::max(w, m) / (m + w);
                next = Pair(((old.first / m) * m + w * ux) * scale, ((old.second / m) * m + w * uy) * scale);
            }
            pushed.emplace_back(size_t(x) * m_height + size_t(y), next);
        }
    }
    for (const auto& entry : pushed)
        m_pairs[entry.first] = entry.second;
    return CropInfo(uint32_t(left), uint32_t(right), uint32_t(top), uint32_t(bottom));
}

} // namespace Orvane::Proc::Details
