#pragma once

#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/IDataVideo.h"

#include <cstdint>
#include <vector>

namespace Orvane::FrameTestSupport {

/// A frame of the format with `rows` as the bytes of plane 0, one vector a row.
inline boost::intrusive_ptr<Proc::IDataVideo> MakeFrame(PixFmt format, uint32_t width,
                                                        const std::vector<std::vector<uint8_t>>& rows)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        Proc::DataVideoFF::Create(format, Conf::FrameInfo(width, static_cast<uint32_t>(rows.size())));
    const Proc::Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < rows.size(); ++y)
        for (uint32_t x = 0; x < rows[y].size() && x < plane.GetWidth(); ++x)
            *plane.GetOffsetPtr(x, y) = rows[y][x];
    return frame;
}

/// The bytes of plane `index`, one vector a row.
inline std::vector<std::vector<uint8_t>> Rows(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, uint32_t index = 0)
{
    const Proc::Details::PlaneTemplate<1> plane = frame->GetPlane(index);
    std::vector<std::vector<uint8_t>> rows;
    for (uint32_t y = 0; y < plane.GetHeight(); ++y)
        rows.emplace_back(plane.GetOffsetPtr(0, y), plane.GetOffsetPtr(0, y) + plane.GetWidth());
    return rows;
}

} // namespace Orvane::FrameTestSupport
