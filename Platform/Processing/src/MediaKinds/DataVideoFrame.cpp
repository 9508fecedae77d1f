#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"

#include "MediaKinds/DataVideoFF.h"
#include "Platform/Processing/src/MediaKinds/ColorMath.h"
#include "Platform/Processing/src/MediaKinds/PixelLayout.h"
#include "ProcBridge/ProcException.h"

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace Orvane::Proc {

namespace {

constexpr int64_t ROW_ALIGNMENT = 32;

int64_t AlignedPitch(uint32_t rowBytes)
{
    return (static_cast<int64_t>(rowBytes) + ROW_ALIGNMENT - 1) / ROW_ALIGNMENT * ROW_ALIGNMENT;
}

[[noreturn]] void ThrowFrameError(const std::string& text)
{
    boost::throw_exception(ProcException() << TagDescription(text) << TagCallStack(GetCallStack()));
}

void FillRows(const Details::PlaneTemplate<0>& plane, const uint8_t* pattern, uint32_t patternSize)
{
    if (plane.IsEmpty())
        return;
    uint8_t* first = plane.GetOffsetPtr(0, 0);
    if (patternSize == 1) {
        std::memset(first, pattern[0], plane.GetWidth());
    } else {
        for (uint32_t x = 0; x + patternSize <= plane.GetWidth(); x += patternSize)
            std::memcpy(first + x, pattern, patternSize);
    }
    for (uint32_t y = 1; y < plane.GetHeight(); ++y)
        std::memcpy(plane.GetOffsetPtr(0, y), first, plane.GetWidth());
}

} // namespace

const PixFmtDescription& DataVideoFrame::CheckFormat(PixFmt format, const Conf::FrameInfo& info)
{
    const PixFmtDescription* description = PixFmtDescription::Find(format);
    if (!description)
        ThrowFrameError("Unsupported pixel format: " + std::to_string(static_cast<int>(format)));
    if (info.width == 0 || info.height == 0 || info.width > DataVideoFF::MAX_DIMENSION
        || info.height > DataVideoFF::MAX_DIMENSION)
        ThrowFrameError("Unsupported frame size: " + std::to_string(info.width) + "x" + std::to_string(info.height));
    return *description;
}

boost::intrusive_ptr<DataVideoFrame> DataVideoFrame::Allocate(PixFmt format, const Conf::FrameInfo& info)
{
    const PixFmtDescription& description = CheckFormat(format, info);
    Planes planes{};
    int64_t offsets[MAX_PLANES] = {};
    int64_t total = 0;
    for (uint32_t i = 0; i < description.GetPlanesCount(); ++i) {
        planes[i].pitch = AlignedPitch(description.GetPlanWidthSize(info.width, i));
        offsets[i] = total;
        total += planes[i].pitch * description.GetPlaneHeight(info.height, i);
    }
    // 64-byte alignment keeps every row start 32-byte aligned and suits SIMD loads.
    void* memory = std::aligned_alloc(64, static_cast<size_t>((total + 63) / 64 * 64));
    if (!memory)
        throw std::bad_alloc();
    std::shared_ptr<void> owner(memory, &std::free);
    for (uint32_t i = 0; i < description.GetPlanesCount(); ++i)
        planes[i].data = static_cast<uint8_t*>(memory) + offsets[i];
    boost::intrusive_ptr<DataVideoFrame> frame(new DataVideoFrame(description, info, std::move(owner), planes));
    if (format == PIX_FMT_PAL8) {
        // A grey ramp, so that an index frame reads sensibly before a palette is set.
        uint8_t* palette = planes[1].data;
        for (uint32_t i = 0; i < 256; ++i) {
            palette[i * 4 + 0] = palette[i * 4 + 1] = palette[i * 4 + 2] = static_cast<uint8_t>(i);
            palette[i * 4 + 3] = 255;
        }
    }
    return frame;
}

boost::intrusive_ptr<DataVideoFrame> DataVideoFrame::Adopt(PixFmt format, const Conf::FrameInfo& info,
                                                           std::shared_ptr<void> owner, const Planes& planes)
{
    const PixFmtDescription& description = CheckFormat(format, info);
    return boost::intrusive_ptr<DataVideoFrame>(new DataVideoFrame(description, info, std::move(owner), planes));
}

DataVideoFrame::DataVideoFrame(const PixFmtDescription& description, const Conf::FrameInfo& info,
                               std::shared_ptr<void> owner, const Planes& planes)
    : m_description(&description),
      m_owner(std::move(owner)),
      m_planes(planes),
      m_width(info.width),
      m_height(info.height),
      m_aspectX(info.aspectX ? info.aspectX : 1),
      m_aspectY(info.aspectY ? info.aspectY : 1)
{
}

DataVideoFrame::DataVideoFrame(const DataVideoFrame& other)
    : IRefCountable(),
      IData(),
      IDataVideo(),
      m_refCount(),
      m_description(other.m_description),
      m_owner(other.m_owner),
      m_planes(other.m_planes),
      m_x(other.m_x),
      m_y(other.m_y),
      m_width(other.m_width),
      m_height(other.m_height),
      m_aspectX(other.m_aspectX),
      m_aspectY(other.m_aspectY),
      m_attached(other.m_attached),
      m_time(other.m_time),
      m_duration(other.m_duration)
{
}

DataVideoFrame::~DataVideoFrame() = default;

MediaType DataVideoFrame::GetMediaType() const
{
    return MEDIA_TYPE_VIDEO;
}

int64_t DataVideoFrame::GetTime() const
{
    return m_time;
}

void DataVideoFrame::SetTime(int64_t time)
{
    m_time = time;
}

int64_t DataVideoFrame::GetDuration() const
{
    return m_duration;
}

void DataVideoFrame::SetDuration(int64_t duration)
{
    m_duration = duration;
}

PixFmt DataVideoFrame::GetPixFmt() const
{
    return m_description->GetPixFmt();
}

Conf::FrameInfo DataVideoFrame::GetFrameInfo() const
{
    return Conf::FrameInfo(m_width, m_height, m_aspectX, m_aspectY);
}

uint32_t DataVideoFrame::GetPlanesCount() const
{
    uint32_t count = m_description->GetPlanesCount();
    if (!m_attached.empty())
        count = std::max(count, m_attached.rbegin()->first + 1);
    return count;
}

Details::PlaneTemplate<0> DataVideoFrame::WindowPlane(uint32_t index) const
{
    const PixFmtDescription& d = *m_description;
    const PlaneMemory& memory = m_planes[index];
    if (d.GetFlags() & PixFmtDescription::FLAG_PALETTE) {
        if (index == 1)
            return Details::PlaneTemplate<0>(memory.data, memory.pitch, 256 * 4, 1, 4);
    }
    const uint32_t pixelSize = d.GetPlanWidthSize(1, index);
    uint32_t column = m_x;
    uint32_t row = m_y;
    if (d.IsChromaPlane(index)) {
        column >>= d.GetChromaShiftW();
        row >>= d.GetChromaShiftH();
    }
    uint8_t* first = memory.data + static_cast<int64_t>(row) * memory.pitch + static_cast<int64_t>(column) * pixelSize;
    return Details::PlaneTemplate<0>(first, memory.pitch, d.GetPlanWidthSize(m_width, index),
                                     d.GetPlaneHeight(m_height, index), pixelSize);
}

Details::PlaneTemplate<0> DataVideoFrame::GetWritablePlane(uint32_t index)
{
    if (index < m_description->GetPlanesCount())
        return WindowPlane(index);
    return Details::PlaneTemplate<0>();
}

Details::PlaneTemplate<1> DataVideoFrame::GetReadOnlyPlane(uint32_t index) const
{
    if (index < m_description->GetPlanesCount())
        return WindowPlane(index);
    const auto it = m_attached.find(index);
    return it == m_attached.end() ? Details::PlaneTemplate<1>() : it->second;
}

void DataVideoFrame::GetPlanes(uint8_t* data[3], int32_t pitches[3])
{
    for (uint32_t i = 0; i < 3; ++i) {
        const Details::PlaneTemplate<0> plane = GetWritablePlane(i);
        data[i] = plane.GetData();
        pitches[i] = static_cast<int32_t>(plane.GetPitch());
    }
}

void DataVideoFrame::GetPlanes(const uint8_t* data[3], int32_t pitches[3]) const
{
    for (uint32_t i = 0; i < 3; ++i) {
        const Details::PlaneTemplate<1> plane = GetReadOnlyPlane(i);
        data[i] = plane.GetData();
        pitches[i] = static_cast<int32_t>(plane.GetPitch());
    }
}

boost::intrusive_ptr<IDataVideo> DataVideoFrame::Copy(int32_t mode) const
{
    if (mode != COPY_MODE_DEEP)
        return boost::intrusive_ptr<IDataVideo>(new DataVideoFrame(*this));
    boost::intrusive_ptr<DataVideoFrame> copy = Allocate(GetPixFmt(), GetFrameInfo());
    for (uint32_t i = 0; i < m_description->GetPlanesCount(); ++i)
        CopyPlane(WindowPlane(i), copy->WindowPlane(i));
    copy->m_attached = m_attached;
    copy->m_time = m_time;
    copy->m_duration = m_duration;
    return copy;
}

void DataVideoFrame::Crop(uint32_t x, uint32_t y, uint32_t width, uint32_t height)
{
    if (x >= m_width || y >= m_height) {
        boost::throw_exception(std::out_of_range("Crop rectangle outside the frame\n" + GetCallStack()));
    }
    const uint32_t maskW = (1u << m_description->GetChromaShiftW()) - 1;
    const uint32_t maskH = (1u << m_description->GetChromaShiftH()) - 1;
    x &= ~maskW;
    y &= ~maskH;
    width = std::min(width, m_width - x);
    height = std::min(height, m_height - y);
    if (width == 0 || height == 0)
        boost::throw_exception(std::out_of_range("Empty crop rectangle\n" + GetCallStack()));
    m_x += x;
    m_y += y;
    m_width = width;
    m_height = height;
}

void DataVideoFrame::SetPlane(uint32_t index, const Details::PlaneTemplate<1>& plane)
{
    if (index < m_description->GetPlanesCount())
        boost::throw_exception(std::invalid_argument("Plane " + std::to_string(index) + " belongs to the pixel format\n"
                                                     + GetCallStack()));
    m_attached[index] = plane;
}

void DataVideoFrame::Fill(const Color& color)
{
    using namespace ColorMath;
    const PixFmt format = GetPixFmt();
    PixelLayout::Packed packed;
    if (PixelLayout::FindPacked(format, packed)) {
        uint8_t p[4] = {0, 0, 0, 0};
        p[packed.r] = color.r;
        p[packed.g] = color.g;
        p[packed.b] = color.b;
        if (packed.a >= 0)
            p[packed.a] = color.a;
        else if (packed.size == 4)
            // The padding byte as the converter writes it, so that a filled
            // frame and a converted one of the same colour are alike byte for byte.
            p[6 - packed.r - packed.g - packed.b] = 255;
        FillRows(WindowPlane(0), p, packed.size);
        return;
    }
    if (PixelLayout::IsPlanarYuv(format)) {
        uint8_t yuv[3];
        PixelLayout::RgbToYuv(format, color.r, color.g, color.b, yuv[0], yuv[1], yuv[2]);
        for (uint32_t i = 0; i < 3; ++i)
            FillRows(WindowPlane(i), yuv + i, 1);
        if (m_description->HasAlpha())
            FillRows(WindowPlane(3), &color.a, 1);
        return;
    }
    switch (format) {
    case PIX_FMT_GRAY8: {
        const uint8_t p[1] = {Luma(color.r, color.g, color.b)};
        FillRows(WindowPlane(0), p, 1);
        break;
    }
    case PIX_FMT_NV12: {
        uint8_t yuv[3];
        RgbToYuv(color.r, color.g, color.b, yuv[0], yuv[1], yuv[2]);
        FillRows(WindowPlane(0), yuv, 1);
        FillRows(WindowPlane(1), yuv + 1, 2);
        break;
    }
    case PIX_FMT_PAL8: {
        const uint8_t* palette = m_planes[1].data;
        uint32_t best = 0;
        int64_t bestDistance = -1;
        for (uint32_t i = 0; i < 256; ++i) {
            const int db = palette[i * 4] - color.b;
            const int dg = palette[i * 4 + 1] - color.g;
            const int dr = palette[i * 4 + 2] - color.r;
            const int da = palette[i * 4 + 3] - color.a;
            const int64_t distance = db * db + dg * dg + dr * dr + da * da;
            if (bestDistance < 0 || distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        const uint8_t p[1] = {static_cast<uint8_t>(best)};
        FillRows(WindowPlane(0), p, 1);
        break;
    }
    default:
        break;
    }
}

} // namespace Orvane::Proc
