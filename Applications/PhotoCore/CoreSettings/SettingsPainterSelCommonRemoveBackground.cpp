#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelCommonRemoveBackground.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore {

SettingsPainterSelCommonRemoveBackground::SettingsPainterSelCommonRemoveBackground() = default;
SettingsPainterSelCommonRemoveBackground::SettingsPainterSelCommonRemoveBackground(
    const SettingsPainterSelCommonRemoveBackground& other) = default;
SettingsPainterSelCommonRemoveBackground&
SettingsPainterSelCommonRemoveBackground::operator=(const SettingsPainterSelCommonRemoveBackground& other) = default;
SettingsPainterSelCommonRemoveBackground::~SettingsPainterSelCommonRemoveBackground() = default;

int SettingsPainterSelCommonRemoveBackground::GetSmoothBoundary() const
{
    return m_smoothBoundary;
}

void SettingsPainterSelCommonRemoveBackground::SetSmoothBoundary(int smoothBoundary)
{
    m_smoothBoundary = smoothBoundary;
}

void SettingsPainterSelCommonRemoveBackground::Serialize(
    const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainter::Serialize(serializer);
    serializer->Set(SettingsKeys::Painter::SMOOTH_BOUNDARY, m_smoothBoundary);
}

void SettingsPainterSelCommonRemoveBackground::Deserialize(
    const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainter::Deserialize(serializer);
    m_smoothBoundary = serializer->Get(SettingsKeys::Painter::SMOOTH_BOUNDARY, m_smoothBoundary);
}

} // namespace Orvane::PhotoCore
