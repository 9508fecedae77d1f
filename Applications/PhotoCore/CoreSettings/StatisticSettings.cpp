#include "Applications/PhotoCore/CoreSettings/StatisticSettings.h"

#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"

namespace Orvane::PhotoCore {

StatisticSettings::StatisticSettings(const std::string& name, const Parameters& settings)
    : m_name(name), m_settings(settings)
{
}

StatisticSettings::StatisticSettings(const StatisticSettings& other) = default;
StatisticSettings::StatisticSettings(StatisticSettings&& other) noexcept = default;
StatisticSettings& StatisticSettings::operator=(const StatisticSettings& other) = default;
StatisticSettings& StatisticSettings::operator=(StatisticSettings&& other) noexcept = default;
StatisticSettings::~StatisticSettings() = default;

void StatisticSettings::AddSetting(const std::string& key, const std::string& value)
{
    m_settings[key] = value;
}

void StatisticSettings::AddSetting(const std::string& key, const char* value)
{
    m_settings[key] = value ? value : "";
}

void StatisticSettings::AddSetting(const std::string& key, bool value)
{
    m_settings[key] = IStatisticsEventHandler::GetFlagValue(value);
}

} // namespace Orvane::PhotoCore
