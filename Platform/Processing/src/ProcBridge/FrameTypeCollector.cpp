#include "ProcBridge/FrameTypeCollector.h"

namespace Orvane::Proc::Visitors {

FrameTypeCollector::FrameTypeCollector() = default;

FrameTypeCollector::~FrameTypeCollector() = default;

int FrameTypeCollector::GetType() const
{
    return TYPE_FRAME_TYPE_COLLECTOR;
}

} // namespace Orvane::Proc::Visitors
