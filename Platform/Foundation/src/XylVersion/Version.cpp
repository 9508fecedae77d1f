#include "XylVersion/Version.h"

#include <charconv>

namespace Orvane::Core {

Version::Version(int major, int minor, int release, int build) : m_parts{{major, minor, release, build}}
{
}

std::string Version::ToString() const
{
    std::string text;
    for (size_t i = 0; i < m_parts.size(); ++i) {
        if (i > 0)
            text += '.';
        text += std::to_string(m_parts[i]);
    }
    return text;
}

namespace Util {

bool TryVersionFromString(const std::string& text, Version& version)
{
    std::array<int, 4> parts{{0, 0, 0, 0}};
    size_t count = 0;
    const char* cursor = text.data();
    const char* const end = text.data() + text.size();
    if (cursor == end)
        return false;
    while (true) {
        if (count == parts.size())
            return false;
        // from_chars accepts no sign and no blanks, which is what a version wants.
        if (cursor == end || *cursor < '0' || *cursor > '9')
            return false;
        int value = 0;
        const auto [next, error] = std::from_chars(cursor, end, value);
        if (error != std::errc())
            return false;
        parts[count++] = value;
        cursor = next;
        if (cursor == end)
            break;
        if (*cursor != '.')
            return false;
        ++cursor;
    }
    version = Version(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

Version VersionFromString(const std::string& text)
{
    Version version;
    TryVersionFromString(text, version);
    return version;
}

} // namespace Util

} // namespace Orvane::Core
