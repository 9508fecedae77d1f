#include "ParamCore/Settings.h"

namespace Orvane::Proc {

Settings::Settings() = default;
Settings::Settings(const Settings&) = default;
Settings& Settings::operator=(const Settings&) = default;
Settings::~Settings() = default;

bool Settings::IsEqualTo(const Settings&) const
{
    return false;
}

bool Settings::IsEmpty() const
{
    return false;
}

void Settings::Deserialize(const std::string&)
{
}

} // namespace Orvane::Proc
