#include "XylFilesystem/ioPath.h"

namespace Orvane {

// On this platform the native form is the UTF-8 bytes themselves; u8path and
// u8string keep that explicit for the day it is not.
ioPath::ioPath(const std::string& utf8) : m_path(std::filesystem::u8path(utf8))
{
}

ioPath::ioPath(const char* utf8) : m_path(std::filesystem::u8path(utf8 ? utf8 : ""))
{
}

ioPath::ioPath(const std::filesystem::path& path) : m_path(path)
{
}

ioPath& ioPath::operator=(const char* utf8)
{
    m_path = std::filesystem::u8path(utf8 ? utf8 : "");
    return *this;
}

std::string ioPath::utf8string() const
{
    return m_path.u8string();
}

bool ioPath::empty() const
{
    return m_path.empty();
}

bool ioPath::is_absolute() const
{
    return m_path.is_absolute();
}

ioPath& ioPath::make_preferred()
{
    m_path.make_preferred();
    return *this;
}

ioPath& ioPath::operator/=(const ioPath& other)
{
    m_path /= other.m_path;
    return *this;
}

std::string ioPath::extension() const
{
    return m_path.extension().u8string();
}

ioPath ioPath::filename() const
{
    return ioPath(m_path.filename());
}

ioPath ioPath::parent_path() const
{
    return ioPath(m_path.parent_path());
}

ioPath operator/(ioPath a, const ioPath& b)
{
    a /= b;
    return a;
}

} // namespace Orvane
