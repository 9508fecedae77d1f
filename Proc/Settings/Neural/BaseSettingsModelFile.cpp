#include "Proc/Settings/Neural/BaseSettingsModelFile.h"

namespace Orvane::Proc {

BaseSettingsModelFile::BaseSettingsModelFile() = default;
BaseSettingsModelFile::BaseSettingsModelFile(const BaseSettingsModelFile& other) = default;
BaseSettingsModelFile::~BaseSettingsModelFile() = default;
BaseSettingsModelFile& BaseSettingsModelFile::operator=(const BaseSettingsModelFile& other) = default;

const std::string& BaseSettingsModelFile::GetClassId() const
{
    return CLASS_ID;
}

Settings* BaseSettingsModelFile::Clone() const
{
    return new BaseSettingsModelFile(*this);
}

bool BaseSettingsModelFile::IsEqualTo(const Settings& other) const
{
    return IsEqualBase(dynamic_cast<const BaseSettingsModelFile&>(other));
}

bool BaseSettingsModelFile::IsEmpty() const
{
    return false;
}

bool BaseSettingsModelFile::operator==(const BaseSettingsModelFile& other) const
{
    return IsEqualBase(other);
}

bool BaseSettingsModelFile::operator!=(const BaseSettingsModelFile& other) const
{
    return !(*this == other);
}

bool BaseSettingsModelFile::IsValid() const
{
    return true;
}

bool BaseSettingsModelFile::IsEqualBase(const BaseSettingsModelFile& other) const
{
    return m_modelId == other.m_modelId;
}

} // namespace Orvane::Proc
