#include "TestSupport/EffectModules/PlaneRows.h"

#include "MediaKinds/DataVideoFF.h"

#include <algorithm>

namespace Orvane::Testing {

boost::intrusive_ptr<Proc::IDataVideo> MakeFrame(PixFmt format, uint32_t width, const PlaneBytes& rows)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        Proc::DataVideoFF::Create(format, Conf::FrameInfo(width, static_cast<uint32_t>(rows.size())));
    const Proc::Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < rows.size(); ++y)
        std::copy(rows[y].begin(), rows[y].end(), plane.GetOffsetPtr(0, y));
    return frame;
}

PlaneBytes PlaneRows(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    const Proc::Details::PlaneTemplate<1> plane = frame->GetPlane(0);
    PlaneBytes rows;
    for (uint32_t y = 0; y < plane.GetHeight(); ++y)
        rows.emplace_back(plane.GetOffsetPtr(0, y), plane.GetOffsetPtr(0, y) + plane.GetWidth());
    return rows;
}

} // namespace Orvane::Testing
