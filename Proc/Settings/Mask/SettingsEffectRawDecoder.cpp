#include "Proc/Settings/Mask/SettingsEffectRawDecoder.h"

namespace Orvane::Proc {

SettingsEffectRawDecoder::SettingsEffectRawDecoder(const std::string& fileName,
                                                   const RAW::RawDecoderParameters& parameters)
    : m_fileName(fileName), m_parameters(parameters)
{
}

SettingsEffectRawDecoder::SettingsEffectRawDecoder(const SettingsEffectRawDecoder& other) = default;
SettingsEffectRawDecoder::~SettingsEffectRawDecoder() = default;
SettingsEffectRawDecoder& SettingsEffectRawDecoder::operator=(const SettingsEffectRawDecoder& other) = default;

bool SettingsEffectRawDecoder::operator==(const SettingsEffectRawDecoder& other) const
{
    return m_fileName == other.m_fileName && m_parameters == other.m_parameters;
}

void SettingsEffectRawDecoder::SetFileName(const std::string& fileName)
{
    m_fileName = fileName;
}

} // namespace Orvane::Proc
