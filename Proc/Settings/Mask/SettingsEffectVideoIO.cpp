#include "Proc/Settings/Mask/SettingsEffectVideoIO.h"

namespace Orvane::Proc {

SettingsEffectVideoIO::SettingsEffectVideoIO(Operation operation, const std::string& fileName)
    : m_operation(operation), m_fileName(fileName)
{
}

SettingsEffectVideoIO::SettingsEffectVideoIO(const SettingsEffectVideoIO& other) = default;
SettingsEffectVideoIO::~SettingsEffectVideoIO() = default;
SettingsEffectVideoIO& SettingsEffectVideoIO::operator=(const SettingsEffectVideoIO& other) = default;

bool SettingsEffectVideoIO::IsEmpty() const
{
    return m_operation == Nothing;
}

bool SettingsEffectVideoIO::operator==(const SettingsEffectVideoIO& other) const
{
    return m_operation == other.m_operation && m_fileName == other.m_fileName
           && m_fileExtension == other.m_fileExtension;
}

void SettingsEffectVideoIO::SetFileName(const std::string& fileName)
{
    m_fileName = fileName;
}

void SettingsEffectVideoIO::SetFileExtension(const std::string& extension)
{
    m_fileExtension = extension;
}

void SettingsEffectVideoIO::SetCodecID(const std::string& codecID)
{
    m_codecID = codecID;
}

} // namespace Orvane::Proc
