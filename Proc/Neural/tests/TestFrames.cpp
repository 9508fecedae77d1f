#include "TestFrames.h"

#include "MediaKinds/DataVideoFF.h"

#include <algorithm>
#include <cstring>

namespace Orvane::Proc::Neural::Testing {

boost::intrusive_ptr<IDataVideo> MakeFrame(PixFmt format, uint32_t width, uint32_t height, const Color& color)
{
    boost::intrusive_ptr<IDataVideo> frame = DataVideoFF::Create(format, Conf::FrameInfo(width, height, 1, 1));
    frame->Fill(color);
    return frame;
}

void PaintRect(const boost::intrusive_ptr<IDataVideo>& frame, int64_t x, int64_t y, int64_t width, int64_t height,
               const Color& color)
{
    const Conf::FrameInfo info = frame->GetFrameInfo();
    const Details::PlaneTemplate<0> plane = frame->GetPlane(0);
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

std::vector<uint8_t> GrayBytes(const boost::intrusive_ptr<IDataVideo>& frame)
{
    const Conf::FrameInfo info = frame->GetFrameInfo();
    const IDataVideo& constFrame = *frame;
    const Details::PlaneTemplate<1> plane = constFrame.GetPlane(0);
    std::vector<uint8_t> bytes;
    for (uint32_t row = 0; row < info.height; ++row)
        bytes.insert(bytes.end(), plane.GetOffsetPtr(0, row), plane.GetOffsetPtr(0, row) + info.width);
    return bytes;
}

void SetGrayBytes(const boost::intrusive_ptr<IDataVideo>& frame, const std::vector<uint8_t>& bytes)
{
    const Conf::FrameInfo info = frame->GetFrameInfo();
    const Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    for (uint32_t row = 0; row < info.height; ++row)
        std::memcpy(plane.GetOffsetPtr(0, row), bytes.data() + size_t(row) * info.width, info.width);
}

} // namespace Orvane::Proc::Neural::Testing
