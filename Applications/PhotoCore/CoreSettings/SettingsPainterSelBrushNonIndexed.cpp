#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushNonIndexed.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore {

SettingsPainterSelBrushNonIndexed::SettingsPainterSelBrushNonIndexed() = default;
SettingsPainterSelBrushNonIndexed::SettingsPainterSelBrushNonIndexed(const SettingsPainterSelBrushNonIndexed& other) =
    default;
SettingsPainterSelBrushNonIndexed&
SettingsPainterSelBrushNonIndexed::operator=(const SettingsPainterSelBrushNonIndexed& other) = default;
SettingsPainterSelBrushNonIndexed::~SettingsPainterSelBrushNonIndexed() = default;

int SettingsPainterSelBrushNonIndexed::GetOpacityPct() const
{
    return m_opacityPct;
}

void SettingsPainterSelBrushNonIndexed::SetOpacityPct(int opacity)
{
    m_opacityPct = opacity;
}

void SettingsPainterSelBrushNonIndexed::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainter::Serialize(serializer);
    serializer->Set(SettingsKeys::Painter::BRUSH_OPACITY, m_opacityPct);
}

void SettingsPainterSelBrushNonIndexed::Deserialize(
    const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainter::Deserialize(serializer);
    m_opacityPct = serializer->Get(SettingsKeys::Painter::BRUSH_OPACITY, m_opacityPct);
}

} // namespace Orvane::PhotoCore
