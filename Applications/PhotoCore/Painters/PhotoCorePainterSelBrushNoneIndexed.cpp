#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrushNoneIndexed.h"

#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushNonIndexed.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterSelBrushNoneIndexed::PhotoCorePainterSelBrushNoneIndexed(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterBrush(initializer,
                            (*initializer.blendersFactory)->Create(IBlenderSettingsProvider::GetBlenderInitializer()),
                            false),
      m_settings(dynamic_cast<const SettingsPainterSelBrushNonIndexed*>(initializer.settings->get()))
{
    IPhotoCoreBrush& brush = **m_brush;
    m_previousIndex = brush.GetIndex();
    if (!m_settings)
        return;
    m_opacity = static_cast<uint8_t>(static_cast<int>(m_settings->GetOpacityPct() * 255 / 100.0 + 0.5));
    brush.SetIndex(m_opacity);
}

PhotoCorePainterSelBrushNoneIndexed::~PhotoCorePainterSelBrushNoneIndexed()
{
    // The core brush outlives the stroke: left at the opacity, the next
    // selection stroke would paint a coverage value instead of its role.
    if (m_settings && m_brush && *m_brush)
        (*m_brush)->SetIndex(static_cast<int>(m_previousIndex));
}

IPhotoCorePainter::PaintPatch PhotoCorePainterSelBrushNoneIndexed::PaintXY(int x, int y)
{
    return PaintStrokeStep(x, y, WriteRule::Maximum);
}

} // namespace Orvane::PhotoCore::Painters
