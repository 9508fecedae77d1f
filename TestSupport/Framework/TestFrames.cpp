#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/PixFmtDescription.h"
#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IFactoryDataVideo.h"

#include <algorithm>
#include <cstring>

namespace Orvane::Testing {

using Proc::IDataVideo;

boost::intrusive_ptr<IDataVideo> TestFrames::Make(PixFmt format, uint32_t width, uint32_t height,
                                                  const Proc::Color& color)
{
    boost::intrusive_ptr<IDataVideo> frame = Proc::DataVideoFF::Create(format, Conf::FrameInfo(width, height, 1, 1));
    frame->Fill(color);
    return frame;
}

boost::intrusive_ptr<IDataVideo> TestFrames::Make(const Proc::ICoreFactories& factories, PixFmt format, uint32_t width,
                                                  uint32_t height, const PixelFunction& pixel)
{
    boost::intrusive_ptr<IDataVideo> frame =
        factories.GetDataVideoFFFactory()->Create(format, Conf::FrameInfo(width, height, 1, 1));
    const Proc::Details::PlaneTemplate<0> plane = frame->GetWritablePlane(0);
    const uint32_t size = BytesPerPixel(format);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            for (uint32_t c = 0; c < size; ++c)
                *plane.GetOffsetPtr(x * size + c, y) = pixel(x, y, c);
    frame->SetTime(0);
    frame->SetDuration(40000);
    return frame;
}

boost::intrusive_ptr<IDataVideo> TestFrames::Uniform(const Proc::ICoreFactories& factories, PixFmt format,
                                                     uint32_t width, uint32_t height, uint8_t value)
{
    return Make(factories, format, width, height, [value](uint32_t, uint32_t, uint32_t) { return value; });
}

boost::intrusive_ptr<IDataVideo> TestFrames::FromPixels(const Proc::ICoreFactories& factories, PixFmt format,
                                                        const Pixels& pixels)
{
    return Make(factories, format, static_cast<uint32_t>(pixels.size()), 1,
                [&pixels](uint32_t x, uint32_t, uint32_t c) { return pixels[x][c]; });
}

boost::intrusive_ptr<IDataVideo> TestFrames::FromRows(PixFmt format, uint32_t width, const Rows& rows)
{
    boost::intrusive_ptr<IDataVideo> frame =
        Proc::DataVideoFF::Create(format, Conf::FrameInfo(width, static_cast<uint32_t>(rows.size())));
    const Proc::Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < rows.size(); ++y)
        for (uint32_t x = 0; x < rows[y].size() && x < plane.GetWidth(); ++x)
            *plane.GetOffsetPtr(x, y) = rows[y][x];
    return frame;
}

boost::intrusive_ptr<IDataVideo> TestFrames::Timed(int64_t time, int64_t duration, uint8_t grey)
{
    boost::intrusive_ptr<IDataVideo> frame = Make(PIX_FMT_GRAY8, 2, 2, Proc::Color(grey, grey, grey));
    frame->SetTime(time);
    frame->SetDuration(duration);
    return frame;
}

uint8_t TestFrames::Pattern(uint32_t x, uint32_t y, uint32_t c)
{
    return static_cast<uint8_t>(x * 7 + y * 13 + c * 61 + (x * y) % 17);
}

void TestFrames::PaintRect(const boost::intrusive_ptr<IDataVideo>& frame, int64_t x, int64_t y, int64_t width,
                           int64_t height, const Proc::Color& color)
{
    const Conf::FrameInfo info = frame->GetFrameInfo();
    const Proc::Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    const int64_t left = std::max<int64_t>(x, 0), right = std::min<int64_t>(x + width, info.width);
    const int64_t top = std::max<int64_t>(y, 0), bottom = std::min<int64_t>(y + height, info.height);
    for (int64_t row = top; row < bottom; ++row) {
        uint8_t* line = plane.GetOffsetPtr(0, static_cast<uint32_t>(row));
        for (int64_t column = left; column < right; ++column) {
            line[column * 3] = color.r;
            line[column * 3 + 1] = color.g;
            line[column * 3 + 2] = color.b;
        }
    }
}

void TestFrames::PaintPixels(const boost::intrusive_ptr<IDataVideo>& frame, uint32_t x, uint32_t y, uint32_t width,
                             uint32_t height, const std::vector<uint8_t>& pixel)
{
    const Conf::FrameInfo info = frame->GetFrameInfo();
    const Proc::Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    const uint32_t bytes = BytesPerPixel(frame->GetPixFmt());
    for (uint32_t row = y; row < std::min(y + height, info.height); ++row) {
        uint8_t* line = plane.GetOffsetPtr(0, row);
        for (uint32_t column = x; column < std::min(x + width, info.width); ++column)
            for (uint32_t c = 0; c < bytes; ++c)
                line[column * bytes + c] = pixel[c % pixel.size()];
    }
}

void TestFrames::SetGrayBytes(const boost::intrusive_ptr<IDataVideo>& frame, const std::vector<uint8_t>& bytes)
{
    const Conf::FrameInfo info = frame->GetFrameInfo();
    const Proc::Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    for (uint32_t row = 0; row < info.height; ++row)
        std::memcpy(plane.GetOffsetPtr(0, row), bytes.data() + size_t(row) * info.width, info.width);
}

uint32_t TestFrames::BytesPerPixel(PixFmt format)
{
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(format);
    return description ? description->GetPlanWidthSize(1, 0) : 1;
}

uint8_t TestFrames::At(const boost::intrusive_ptr<const IDataVideo>& frame, uint32_t x, uint32_t y, uint32_t c)
{
    return *frame->GetReadOnlyPlane(0).GetOffsetPtr(x * BytesPerPixel(frame->GetPixFmt()) + c, y);
}

TestFrames::Pixels TestFrames::PixelsOf(const boost::intrusive_ptr<const IDataVideo>& frame)
{
    Pixels pixels;
    const uint32_t size = BytesPerPixel(frame->GetPixFmt());
    for (uint32_t y = 0; y < frame->GetFrameInfo().height; ++y)
        for (uint32_t x = 0; x < frame->GetFrameInfo().width; ++x) {
            pixels.emplace_back();
            for (uint32_t c = 0; c < size; ++c)
                pixels.back().push_back(At(frame, x, y, c));
        }
    return pixels;
}

TestFrames::Rows TestFrames::RowsOf(const boost::intrusive_ptr<const IDataVideo>& frame, uint32_t index)
{
    const Proc::Details::PlaneTemplate<1> plane = frame->GetPlane(index);
    Rows rows;
    for (uint32_t y = 0; y < plane.GetHeight(); ++y)
        rows.emplace_back(plane.GetOffsetPtr(0, y), plane.GetOffsetPtr(0, y) + plane.GetWidth());
    return rows;
}

std::vector<uint8_t> TestFrames::GrayBytes(const boost::intrusive_ptr<const IDataVideo>& frame)
{
    const uint32_t width = frame->GetFrameInfo().width;
    std::vector<uint8_t> bytes;
    for (const std::vector<uint8_t>& row : RowsOf(frame))
        bytes.insert(bytes.end(), row.begin(), row.begin() + std::min<size_t>(width, row.size()));
    return bytes;
}

bool TestFrames::SamePicture(const boost::intrusive_ptr<const IDataVideo>& a,
                             const boost::intrusive_ptr<const IDataVideo>& b)
{
    if (a->GetPixFmt() != b->GetPixFmt() || a->GetFrameInfo().width != b->GetFrameInfo().width
        || a->GetFrameInfo().height != b->GetFrameInfo().height)
        return false;
    return RowsOf(a) == RowsOf(b);
}

} // namespace Orvane::Testing
