#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/BrushSettings.h"

#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"

#include <cstdint>

namespace Orvane::Glimmora {

BrushSettings::BrushSettings(int size, int smooth, int index) : m_brush(new PhotoCore::SettingsBrush)
{
    if (size >= 0)
        m_brush->SetSize(static_cast<unsigned int>(size));
    if (smooth >= 0)
        m_brush->SetSmooth(static_cast<unsigned int>(smooth));
    if (index >= 0)
        m_brush->SetIndex(index);
}

BrushSettings::BrushSettings(const BrushSettings& other)
    : IBasePaintBrushSettings(other), m_brush(new PhotoCore::SettingsBrush(*other.m_brush))
{
}

BrushSettings& BrushSettings::operator=(const BrushSettings& other)
{
    if (this != &other)
        *m_brush = *other.m_brush;
    return *this;
}

BrushSettings::~BrushSettings() = default;

void BrushSettings::SetScale(double scale)
{
    if (!(scale > 0))
        return;
    const uint32_t hundredfold = static_cast<uint32_t>(m_brush->GetSize()) * 100u;
    m_brush->SetSize(static_cast<unsigned int>(static_cast<double>(hundredfold) / scale));
}

const PhotoCore::SettingsBrush& BrushSettings::GetSettings() const
{
    return *m_brush;
}

} // namespace Orvane::Glimmora
