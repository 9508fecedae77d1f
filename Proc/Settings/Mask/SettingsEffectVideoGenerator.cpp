#include "Proc/Settings/Mask/SettingsEffectVideoGenerator.h"

namespace Orvane::Proc {

SettingsEffectVideoGenerator::SettingsEffectVideoGenerator(Prefix prefix, const std::string& name,
                                                           const std::string& folderPath)
    : m_prefix(prefix), m_name(name), m_folderPath(folderPath)
{
}

SettingsEffectVideoGenerator::SettingsEffectVideoGenerator(const SettingsEffectVideoGenerator& other) = default;
SettingsEffectVideoGenerator::~SettingsEffectVideoGenerator() = default;
SettingsEffectVideoGenerator&
SettingsEffectVideoGenerator::operator=(const SettingsEffectVideoGenerator& other) = default;

bool SettingsEffectVideoGenerator::IsEmpty() const
{
    return m_name.empty();
}

bool SettingsEffectVideoGenerator::operator==(const SettingsEffectVideoGenerator& other) const
{
    return m_name == other.m_name && m_prefix == other.m_prefix && m_folderPath == other.m_folderPath;
}

void SettingsEffectVideoGenerator::SetName(const std::string& name)
{
    m_name = name;
}

void SettingsEffectVideoGenerator::SetFolderPath(const std::string& folderPath)
{
    m_folderPath = folderPath;
}

} // namespace Orvane::Proc
