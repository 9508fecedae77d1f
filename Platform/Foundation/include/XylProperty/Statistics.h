#pragma once

#include "XylFoundationExport.h"
#include "XylProperty/Property.h"

#include <cstdint>
#include <string>

namespace Orvane::Core {

/// Children of a statistics entry.
inline const std::string STATISTICS_VALUE{"value"};
inline const std::string STATISTICS_COUNT{"count"};

/// A statistics entry: a property named `name` with the children
/// STATISTICS_VALUE (the signed value) and STATISTICS_COUNT (the count, stored
/// as a signed 64-bit integer; counts above its range are clamped).
XYLFOUNDATION_EXPORT Property MakeStatistics(const std::string& name, int64_t value, uint64_t count);

} // namespace Orvane::Core
