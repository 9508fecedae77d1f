#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterCommonRemoveBackground.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelEraser.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {
class SettingsPainterSelCommonRemoveBackground;
}

namespace Orvane::PhotoCore::Painters {

/// The mark eraser of the background-removal tool: it clears marks stronger
/// than the brush under it, and every stroke that erased something runs the
/// segmentation again, since a removed mark always changes its result.
/// @code
/// PhotoCorePainterSelEraserRemoveBackground painter(initializer);
/// painter.PaintXY(x, y);
/// painter.Commit(false);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelEraserRemoveBackground : public PhotoCorePainterSelEraser,
                                                                           public PhotoCorePainterCommonRemoveBackground
{
public:
    /// Throws std::bad_cast for settings that are not of the
    /// background-removal brushes.
    explicit PhotoCorePainterSelEraserRemoveBackground(const Initializer& initializer);
    ~PhotoCorePainterSelEraserRemoveBackground() override;

    PaintPatch PaintXY(int x, int y) override;
    void Commit(bool force) override;

private:
    const SettingsPainterSelCommonRemoveBackground& m_removeSettings;
};

} // namespace Orvane::PhotoCore::Painters
