#include "ParamCore/SettingsEffectImageBlender.h"

namespace Orvane::Proc {

SettingsEffectImageBlender::SettingsEffectImageBlender() = default;

SettingsEffectImageBlender::SettingsEffectImageBlender(int alpha, int positionX, int positionY, BlendAlphaMode mode)
    : m_alpha(alpha), m_positionX(positionX), m_positionY(positionY), m_blendAlphaMode(mode)
{
}

SettingsEffectImageBlender::SettingsEffectImageBlender(const SettingsEffectImageBlender&) = default;
SettingsEffectImageBlender& SettingsEffectImageBlender::operator=(const SettingsEffectImageBlender&) = default;
SettingsEffectImageBlender::~SettingsEffectImageBlender() = default;

bool SettingsEffectImageBlender::operator==(const SettingsEffectImageBlender& other) const
{
    return m_alpha == other.m_alpha && m_positionX == other.m_positionX && m_positionY == other.m_positionY
           && m_blendAlphaMode == other.m_blendAlphaMode;
}

} // namespace Orvane::Proc
