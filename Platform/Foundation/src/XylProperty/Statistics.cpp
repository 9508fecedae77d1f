#include "XylProperty/Statistics.h"

#include <limits>

namespace Orvane::Core {

Property MakeStatistics(const std::string& name, int64_t value, uint64_t count)
{
    Property entry(name);
    entry.SetChild(STATISTICS_VALUE, value);
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    entry.SetChild(STATISTICS_COUNT, static_cast<int64_t>(count > limit ? limit : count));
    return entry;
}

} // namespace Orvane::Core
