#pragma once

#include "Applications/PhotoCore/Interfaces/IBlenderSettingsProvider.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterBrush.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::PhotoCore {
class SettingsPainterSelBrushNonIndexed;
}

namespace Orvane::PhotoCore::Painters {

/// The non-indexed selection brush: it paints coverage (the settings'
/// opacity) instead of a role index, keeping the highest coverage a pixel
/// received, and shows it as the blue selection overlay. The core brush paints
/// the opacity while this painter lives and its own index again afterwards.
/// @code
/// PhotoCorePainterSelBrushNoneIndexed painter(initializer); // opacity 50 %: stamps of 128
/// painter.PaintXY(10, 10);
/// @endcode
// The provider comes first so that it is built before the brush base, whose
// blender is made from the provider's record.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelBrushNoneIndexed : public Blender::IBlenderSettingsProvider,
                                                                     public PhotoCorePainterBrush
{
public:
    explicit PhotoCorePainterSelBrushNoneIndexed(const Initializer& initializer);
    ~PhotoCorePainterSelBrushNoneIndexed() override;

    PaintPatch PaintXY(int x, int y) override;

    /// The coverage each stamp byte carries at full strength.
    uint8_t GetOpacity() const { return m_opacity; }

private:
    /// Null for settings of another class, which leave the brush's value.
    boost::intrusive_ptr<const SettingsPainterSelBrushNonIndexed> m_settings;
    uint8_t m_opacity = 255;
    /// The core brush's index before this painter set the opacity.
    unsigned int m_previousIndex = 0;
};

} // namespace Orvane::PhotoCore::Painters
