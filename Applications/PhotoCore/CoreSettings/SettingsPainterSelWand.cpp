#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelWand.h"

namespace Orvane::PhotoCore {

SettingsPainterSelWand::SettingsPainterSelWand() = default;
SettingsPainterSelWand::SettingsPainterSelWand(const SettingsPainterSelWand& other) = default;
SettingsPainterSelWand& SettingsPainterSelWand::operator=(const SettingsPainterSelWand& other) = default;
SettingsPainterSelWand::~SettingsPainterSelWand() = default;

boost::intrusive_ptr<SettingsPainterSelWand> SettingsPainterSelWand::Create()
{
    return boost::intrusive_ptr<SettingsPainterSelWand>(new SettingsPainterSelWand());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelWand::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelWand::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterSelWand(*this));
}

const std::string& SettingsPainterSelWand::GetClassId() const
{
    return CLASS_ID;
}

Proc::SettingsEffectFloodFill::Connectivity SettingsPainterSelWand::GetConnectivity() const
{
    return m_connectivity;
}

void SettingsPainterSelWand::SetConnectivity(Proc::SettingsEffectFloodFill::Connectivity connectivity)
{
    m_connectivity = connectivity;
}

const Proc::SettingsEffectMorphology& SettingsPainterSelWand::GetMorphologySettings() const
{
    return m_morphologySettings;
}

void SettingsPainterSelWand::SetMorphologySettings(const Proc::SettingsEffectMorphology& settings)
{
    m_morphologySettings = settings;
}

int SettingsPainterSelWand::GetHoleSize() const
{
    return m_holeSize;
}

void SettingsPainterSelWand::SetHoleSize(int holeSize)
{
    m_holeSize = holeSize;
}

int SettingsPainterSelWand::GetSensitivity() const
{
    return m_sensitivity;
}

void SettingsPainterSelWand::SetSensitivity(int sensitivity)
{
    m_sensitivity = sensitivity;
}

} // namespace Orvane::PhotoCore
