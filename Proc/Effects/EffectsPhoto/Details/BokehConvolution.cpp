#include "Proc/Effects/EffectsPhoto/Details/BokehConvolution.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Proc::Details {

namespace {

constexpr uint32_t CHANNELS = 3;

size_t RoundUp8(size_t n)
{
    return (n + 7) / 8 * 8;
}

/// A picture sample as the convolution weighs it.
inline float Boosted(uint8_t byte, float threshold, float gain)
{
    const float v = static_cast<float>(byte) / 255.0f;
    return v > threshold ? v * gain : v;
}

uint8_t ToByte(float accumulated, float sum)
{
    const float q = accumulated * 255.0f / sum;
    const double rounded = static_cast<double>(q) + 0.5;
    if (!std::isfinite(rounded) || rounded >= double(std::numeric_limits<int32_t>::max()) + 1.0
        || rounded <= double(std::numeric_limits<int32_t>::min()) - 1.0)
        return 0;
    return static_cast<uint8_t>(std::clamp(static_cast<int32_t>(rounded), 0, 255));
}

} // namespace

void BuildBokehKernel(const PlaneTemplate<1>& shape, double threshold, double gain, BokehKernel& kernel)
{
    kernel.width = shape.GetWidth();
    kernel.height = shape.GetHeight();
    kernel.weights.assign(size_t(kernel.width) * kernel.height, 0.0f);
    kernel.sum = 0.0f;
    const float limit = static_cast<float>(threshold);
    const float boost = static_cast<float>(gain);
    size_t index = kernel.weights.size();
    for (uint32_t y = 0; y < kernel.height; ++y) {
        const uint8_t* row = shape.GetOffsetPtr(0, y);
        for (uint32_t x = 0; x < kernel.width; ++x) {
            const float v = Boosted(row[x], limit, boost);
            kernel.weights[--index] = v;
            kernel.sum += v;
        }
    }
}

void ConvolveBokeh(const PlaneTemplate<1>& picture, const PlaneTemplate<0>& target, const BokehKernel& kernel,
                   double threshold, double gain)
{
    const uint32_t width = picture.GetWidth() / CHANNELS;
    const uint32_t height = picture.GetHeight();
    const uint32_t halfWidth = kernel.width / 2;
    const uint32_t halfHeight = kernel.height / 2;
    const size_t rowFloats = size_t(CHANNELS) * (width + kernel.width);
    const size_t paddedRows = size_t(height) + kernel.height;
    const size_t samples = size_t(CHANNELS) * width;
    const size_t accumulatorStride = RoundUp8(samples);
    std::vector<float> padded(RoundUp8(rowFloats * paddedRows), 0.0f);
    std::vector<float> accumulator(accumulatorStride * height, 0.0f);
    auto row = [&](size_t r) { return padded.data() + r * rowFloats; };
    auto pixel = [&](size_t r, size_t column) { return row(r) + CHANNELS * column; };

    const float limit = static_cast<float>(threshold);
    const float boost = static_cast<float>(gain);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* in = picture.GetOffsetPtr(0, y);
        float* out = pixel(halfHeight + y, halfWidth);
        for (size_t i = 0; i < samples; ++i)
            out[i] = Boosted(in[i], limit, boost);
        std::copy(out, out + samples, accumulator.data() + y * accumulatorStride);
    }

    // Mirrored borders that do not repeat the edge, whole pixels: left and
    // right on the picture's rows, then top and bottom as whole rows.
    for (uint32_t y = halfHeight; y < halfHeight + height; ++y) {
        for (uint32_t c = 0; c < halfWidth; ++c)
            std::copy(pixel(y, 2 * halfWidth - c), pixel(y, 2 * halfWidth - c) + CHANNELS, pixel(y, c));
        const size_t last = size_t(halfWidth) + width - 1;
        for (uint32_t j = 1; j <= kernel.width - halfWidth; ++j)
            std::copy(pixel(y, last - j), pixel(y, last - j) + CHANNELS, pixel(y, last + j));
    }
    for (uint32_t r = 0; r < halfHeight; ++r)
        std::copy(row(2 * halfHeight - r), row(2 * halfHeight - r) + rowFloats, row(r));
    const size_t lastRow = size_t(halfHeight) + height - 1;
    for (uint32_t j = 1; j <= kernel.height - halfHeight; ++j)
        std::copy(row(lastRow - j), row(lastRow - j) + rowFloats, row(lastRow + j));

    // Each non-zero weight adds a scaled, shifted copy of the padded picture.
    for (uint32_t ky = 0; ky < kernel.height; ++ky) {
        for (uint32_t kx = 0; kx < kernel.width; ++kx) {
            const float w = kernel.weights[size_t(ky) * kernel.width + kx];
            if (w == 0.0f)
                continue;
            for (uint32_t y = 0; y < height; ++y) {
                const float* in = pixel(y + ky, kx);
                float* sum = accumulator.data() + y * accumulatorStride;
                for (size_t i = 0; i < samples; ++i)
                    sum[i] += w * in[i];
            }
        }
    }

    for (uint32_t y = 0; y < height; ++y) {
        const float* sum = accumulator.data() + y * accumulatorStride;
        uint8_t* out = target.GetOffsetPtr(0, y);
        for (size_t i = 0; i < samples; ++i)
            out[i] = ToByte(sum[i], kernel.sum);
    }
}

std::array<uint8_t, 256> HighlightTable(const std::array<uint64_t, 256>& histogram, uint32_t pixels, double threshold,
                                        uint8_t alpha)
{
    const double cut = std::floor(0.05 * double(pixels));
    int32_t low = 0;
    for (double count = double(histogram[0]); count < cut && low < 255; count += double(histogram[++low])) {
    }
    int32_t high = 255;
    for (double count = double(histogram[255]); count < cut && high > 0; count += double(histogram[--high])) {
    }
    const double spread = threshold * (high - low);
    const int32_t knee = low + static_cast<int32_t>(spread >= 0.0 ? spread + 0.5 : spread - 0.5);

    std::array<uint8_t, 256> table;
    table.fill(255);
    if (knee < high && knee <= 255) {
        // A threshold below 0 puts the knee under level 0: the ramp then
        // starts off the table and only its part from level 0 up is kept.
        for (int32_t j = 0; j <= 255 - knee; ++j) {
            if (knee + j < 0)
                continue;
            const int32_t v = 255 + j * (int32_t(alpha) - 255) / (high - knee);
            table[size_t(knee + j)] = static_cast<uint8_t>(std::clamp(v, 0, 255));
        }
    }
    return table;
}

} // namespace Orvane::Proc::Details
