#include "Applications/PhotoCore/CoreSettings/SplitString.h"

#include <algorithm>
#include <cstring>

namespace Orvane::PhotoCore {

std::vector<std::string> SplitString(const char* begin, const char* end, const char* delimiter)
{
    std::vector<std::string> pieces;
    if (begin == end)
        return pieces;
    const size_t delimiterLength = std::strlen(delimiter);
    // An empty delimiter would match without advancing and never finish.
    if (delimiterLength == 0) {
        pieces.emplace_back(begin, end);
        return pieces;
    }
    const char* position = begin;
    while (true) {
        const char* match = std::search(position, end, delimiter, delimiter + delimiterLength);
        pieces.emplace_back(position, match);
        if (match == end)
            return pieces;
        position = match + delimiterLength;
        if (position == end)
            return pieces;
    }
}

} // namespace Orvane::PhotoCore
