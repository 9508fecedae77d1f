#include "Proc/Settings/Neural/BaseSettingsModelFile.h"

namespace Orvane::Proc {

BaseSettingsModelFile::BaseSettingsModelFile() = default;
BaseSettingsModelFile::BaseSettingsModelFile(const BaseSettingsModelFile& other) = default;
BaseSettingsModelFile::~BaseSettingsModelFile() = default;
BaseSettingsModelFile& BaseSettingsModelFile::operator=(const BaseSettingsModelFile& other) = default;

bool BaseSettingsModelFile::IsEmpty() const
{
    return false;
}

bool BaseSettingsModelFile::operator==(const BaseSettingsModelFile& other) const
{
    return IsEqualBase(other);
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
