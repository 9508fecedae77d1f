#pragma once

#include <cstdint>
#include <type_traits>

namespace Orvane::Proc::Details {

/// A view of one plane of a frame, or of any memory laid out in rows: the first
/// byte, the signed distance between rows in bytes (pitch), the bytes of one
/// row that hold pixels (width) and the number of rows. ReadOnly 0 gives a
/// writable view, 1 a read-only one; a writable view converts to a read-only
/// one. A view does not own its memory.
/// @code
/// Details::PlaneTemplate<0> plane = frame->GetPlane(0);
/// for (uint32_t y = 0; y < plane.GetHeight(); ++y)
///     std::memset(plane.GetOffsetPtr(0, y), 0, plane.GetWidth());
/// @endcode
template <int ReadOnly>
class PlaneTemplate
{
public:
    typedef std::conditional_t<ReadOnly != 0, const uint8_t, uint8_t> Byte;

    constexpr PlaneTemplate() = default;
    /// pixelSize: bytes of one pixel in this plane (for MakeSubplane).
    constexpr PlaneTemplate(Byte* data, int64_t pitch, uint32_t width, uint32_t height, uint32_t pixelSize = 1)
        : m_data(data), m_pitch(pitch), m_width(width), m_height(height), m_pixelSize(pixelSize)
    {
    }
    template <int Other, typename = std::enable_if_t<(ReadOnly != 0 && Other == 0)>>
    constexpr PlaneTemplate(const PlaneTemplate<Other>& other)
        : m_data(other.GetData()),
          m_pitch(other.GetPitch()),
          m_width(other.GetWidth()),
          m_height(other.GetHeight()),
          m_pixelSize(other.GetPixelSize())
    {
    }

    constexpr Byte* GetData() const { return m_data; }
    constexpr int64_t GetPitch() const { return m_pitch; }
    /// Bytes of one row that hold pixels.
    constexpr uint32_t GetWidth() const { return m_width; }
    constexpr uint32_t GetHeight() const { return m_height; }
    constexpr uint32_t GetPixelSize() const { return m_pixelSize; }
    constexpr bool IsEmpty() const { return m_data == nullptr || m_width == 0 || m_height == 0; }

    /// The address of byte x of row y.
    Byte* GetOffsetPtr(uint32_t x, uint32_t y) const { return m_data + static_cast<int64_t>(y) * m_pitch + x; }

    /// The view of a rectangle given in pixels, clipped to this plane.
    PlaneTemplate MakeSubplane(uint32_t x, uint32_t y, uint32_t width, uint32_t height) const
    {
        const uint32_t pixels = m_pixelSize ? m_width / m_pixelSize : 0;
        if (x >= pixels || y >= m_height)
            return PlaneTemplate(nullptr, m_pitch, 0, 0, m_pixelSize);
        if (width > pixels - x)
            width = pixels - x;
        if (height > m_height - y)
            height = m_height - y;
        return PlaneTemplate(GetOffsetPtr(x * m_pixelSize, y), m_pitch, width * m_pixelSize, height, m_pixelSize);
    }

private:
    Byte* m_data = nullptr;
    int64_t m_pitch = 0;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    uint32_t m_pixelSize = 1;
};

} // namespace Orvane::Proc::Details
