#pragma once

#include <optional>
#include <string>

namespace Orvane::Testing {

/// Sets an environment variable while it lives and puts the former value (or
/// its absence) back at the end, so that a test can point a library's
/// standard folders at its own temporary folder.
/// @code
/// QTemporaryDir home;
/// Testing::ScopedEnvironmentVariable ownHome("HOME", home.path().toStdString());
/// @endcode
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable(std::string name, const std::string& value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_saved;
};

} // namespace Orvane::Testing
