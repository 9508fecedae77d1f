#include "Applications/PhotoCore/CoreSettings/MaxFrameNumber.h"

#include <algorithm>
#include <limits>

namespace Orvane::PhotoCore {

unsigned int MaxFrameNumber(unsigned int a, unsigned int b)
{
    constexpr unsigned int none = std::numeric_limits<unsigned int>::max();
    if (a == none)
        return b;
    if (b == none)
        return a;
    return std::max(a, b);
}

} // namespace Orvane::PhotoCore
