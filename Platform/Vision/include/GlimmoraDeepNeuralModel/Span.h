#pragma once

#include "VisionFrameworkExport.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Orvane::Proc::Neural {

/// The layout of a delivered output and how its values map back to 8-bit
/// pixels: byte = value / scale + mean (the inverse of the input
/// normalisation (byte - mean) x scale).
struct SpanShape
{
    /// Number of valid entries of dims, outermost first.
    int32_t rank = 0;
    std::array<int64_t, 4> dims{{0, 0, 0, 0}};
    float scale = 1.0f;
    float mean = 0.0f;
};

/// A view of `count` values of a tensor with its shape. The values belong to
/// whoever made the span.
template <typename T>
struct Span
{
    SpanShape shape;
    uint32_t count = 0;
    T* data = nullptr;

    Span() = default;
    Span(const SpanShape& spanShape, uint32_t valueCount, T* values) : shape(spanShape), count(valueCount), data(values)
    {
    }
    /// The shape and count of another span over other values, such as a byte
    /// buffer of the same count.
    template <typename U>
    Span(const Span<U>& like, T* values) : shape(like.shape), count(like.count), data(values)
    {
    }

    T* begin() const { return data; }
    T* end() const { return data + count; }
    T& operator[](size_t i) const { return data[i]; }
    bool empty() const { return count == 0; }
};

using SpanFloatConst = Span<const float>;
using SpanByte = Span<uint8_t>;

/// One byte per value, in order: value / scale + mean of the source's shape,
/// rounded and saturated to 0..255 (not-a-number gives 0).
/// std::invalid_argument when the counts differ or a buffer is missing.
VISIONFRAMEWORK_EXPORT void CopySpan(const SpanFloatConst& from, const SpanByte& to);

} // namespace Orvane::Proc::Neural
