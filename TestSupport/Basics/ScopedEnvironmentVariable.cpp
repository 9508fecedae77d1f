#include "TestSupport/Basics/ScopedEnvironmentVariable.h"

#include <cstdlib>

namespace Orvane::Testing {

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name, const std::string& value)
    : m_name(std::move(name))
{
    if (const char* saved = std::getenv(m_name.c_str()))
        m_saved = saved;
    ::setenv(m_name.c_str(), value.c_str(), 1);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable()
{
    if (m_saved)
        ::setenv(m_name.c_str(), m_saved->c_str(), 1);
    else
        ::unsetenv(m_name.c_str());
}

} // namespace Orvane::Testing
