#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterCommonRemoveBackground.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrush.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {
class SettingsPainterSelCommonRemoveBackground;
}

namespace Orvane::PhotoCore::Painters {

/// The foreground and background marking brush of the background-removal
/// tool: it paints the brush's index (foreground or background) into the
/// cut-out's indexed mask, and at the end of the stroke either records the
/// marks or runs the segmentation again over them.
/// @code
/// PhotoCorePainterSelBrushRemoveBackground painter(initializer); // the brush's index: 90 or 91
/// painter.PaintXY(x, y);
/// painter.Commit(false);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelBrushRemoveBackground : public PhotoCorePainterSelBrush,
                                                                          public PhotoCorePainterCommonRemoveBackground
{
public:
    /// Throws std::bad_cast for settings that are not of the
    /// background-removal brushes.
    explicit PhotoCorePainterSelBrushRemoveBackground(const Initializer& initializer);
    ~PhotoCorePainterSelBrushRemoveBackground() override;

    /// Nothing happens for a stroke that changed nothing (unless `force`) or
    /// whose paint lay only on fully transparent pixels.
    void Commit(bool force) override;

private:
    const SettingsPainterSelCommonRemoveBackground& m_removeSettings;
};

} // namespace Orvane::PhotoCore::Painters
