#pragma once

#include "XylFoundationExport.h"

#include <array>
#include <string>

namespace Orvane::Core {

/// A product version of four integer components, major first
/// ("3.2.0.118": major 3, minor 2, release 0, build 118).
class XYLFOUNDATION_EXPORT Version
{
public:
    Version() = default;
    Version(int major, int minor = 0, int release = 0, int build = 0);

    int Major() const { return m_parts[0]; }
    int Minor() const { return m_parts[1]; }
    int Release() const { return m_parts[2]; }
    int Build() const { return m_parts[3]; }

    /// Component by index, 0 (major) to 3 (build).
    int operator[](size_t index) const { return m_parts.at(index); }

    /// All four components joined by dots: "3.2.0.118".
    std::string ToString() const;

    friend bool operator==(const Version& a, const Version& b) { return a.m_parts == b.m_parts; }
    friend bool operator!=(const Version& a, const Version& b) { return a.m_parts != b.m_parts; }
    friend bool operator<(const Version& a, const Version& b) { return a.m_parts < b.m_parts; }
    friend bool operator>(const Version& a, const Version& b) { return b < a; }
    friend bool operator<=(const Version& a, const Version& b) { return !(b < a); }
    friend bool operator>=(const Version& a, const Version& b) { return !(a < b); }

private:
    std::array<int, 4> m_parts{{0, 0, 0, 0}};
};

namespace Util {

/// Reads up to four dot-separated decimal components ("3.2" is 3.2.0.0).
/// Returns false, and leaves `version` alone, when the text is empty, has more
/// than four components, or a component is not a non-negative decimal number
/// that fits an int.
XYLFOUNDATION_EXPORT bool TryVersionFromString(const std::string& text, Version& version);

/// As TryVersionFromString; a text that does not read gives 0.0.0.0.
XYLFOUNDATION_EXPORT Version VersionFromString(const std::string& text);

} // namespace Util

} // namespace Orvane::Core
