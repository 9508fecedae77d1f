#include "Applications/PhotoCore/CoreUtil/SplitString.h"

#include <string_view>

namespace Orvane::PhotoCore {

std::vector<std::string> SplitString(const char* begin, const char* end, const char* delimiter)
{
    std::vector<std::string> pieces;
    const std::string_view text(begin, end - begin);
    const std::string_view separator(delimiter);
    std::string_view::size_type position = 0;
    while (position < text.size()) {
        // An empty delimiter would match in place forever: it splits nothing.
        const std::string_view::size_type match =
            separator.empty() ? std::string_view::npos : text.find(separator, position);
        if (match == std::string_view::npos) {
            pieces.emplace_back(text.substr(position));
            break;
        }
        pieces.emplace_back(text.substr(position, match - position));
        position = match + separator.size();
    }
    return pieces;
}

} // namespace Orvane::PhotoCore
