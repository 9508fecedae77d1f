#include "Applications/PhotoCore/CoreSettings/ResetSettings.h"

namespace Orvane::PhotoCore {

ResetSettings::ResetSettings(unsigned int index) : m_index(index)
{
}

ResetSettings::ResetSettings(const ResetSettings& other) = default;
ResetSettings::ResetSettings(ResetSettings&& other) = default;
ResetSettings& ResetSettings::operator=(const ResetSettings& other) = default;
ResetSettings& ResetSettings::operator=(ResetSettings&& other) = default;
ResetSettings::~ResetSettings() = default;

void ResetSettings::SetToolId(const IToolsId& toolId)
{
    m_toolId.SetCurrentTool(toolId);
}

} // namespace Orvane::PhotoCore
