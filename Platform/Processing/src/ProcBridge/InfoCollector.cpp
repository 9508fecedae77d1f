#include "ProcBridge/InfoCollector.h"

namespace Orvane::Proc::Visitors {

InfoCollector::InfoCollector() = default;

InfoCollector::~InfoCollector() = default;

int InfoCollector::GetType() const
{
    return TYPE_INFO_COLLECTOR;
}

} // namespace Orvane::Proc::Visitors
