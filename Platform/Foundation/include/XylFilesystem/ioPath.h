#pragma once

#include "XylFoundationExport.h"

#include <filesystem>
#include <string>

namespace Orvane {

/// The path value of the system: UTF-8 text outside, the platform's native
/// form inside.
/// @code
/// ioPath folder("/home/me/Pictures");
/// folder /= ioPath("holiday.jpg");
/// std::string text = folder.utf8string(); // "/home/me/Pictures/holiday.jpg"
/// @endcode
class XYLFOUNDATION_EXPORT ioPath
{
public:
    ioPath() = default;
    ioPath(const std::string& utf8);
    ioPath(const char* utf8);
    explicit ioPath(const std::filesystem::path& path);

    ioPath(const ioPath&) = default;
    ioPath(ioPath&&) noexcept = default;
    ioPath& operator=(const ioPath&) = default;
    ioPath& operator=(ioPath&&) noexcept = default;
    ioPath& operator=(const char* utf8);

    std::string utf8string() const;
    bool empty() const;
    bool is_absolute() const;
    ioPath& make_preferred();
    ioPath& operator/=(const ioPath& other);

    /// The extension with its dot (".jpg"), or empty.
    std::string extension() const;
    ioPath filename() const;
    ioPath parent_path() const;

    const std::filesystem::path& native() const { return m_path; }

    friend bool operator==(const ioPath& a, const ioPath& b) { return a.m_path == b.m_path; }
    friend bool operator!=(const ioPath& a, const ioPath& b) { return a.m_path != b.m_path; }
    friend bool operator<(const ioPath& a, const ioPath& b) { return a.m_path < b.m_path; }

private:
    std::filesystem::path m_path;
};

XYLFOUNDATION_EXPORT ioPath operator/(ioPath a, const ioPath& b);

} // namespace Orvane
