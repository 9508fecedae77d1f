#pragma once

#include "Applications/PhotoCore/Interfaces/IBlender.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmooth.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Painters {

/// The touch-up brush of the background-removal tool. A stroke that starts
/// on the tool's indexed cut-out first turns it into a soft mask along the
/// cut-out's (smoothed) outline; the brush then raises or lowers coverage
/// like the soft brush, and the end of the stroke records the mask as a step
/// that keeps the look of the mask it continues.
/// @code
/// PhotoCorePainterSelSmoothRemoveBackground painter(initializer); // select or erase settings
/// painter.Start(x, y);
/// painter.PaintXY(x, y);
/// painter.Commit(false); // a mask step, in a transaction of its own
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelSmoothRemoveBackground : public PhotoCorePainterSelSmooth
{
public:
    /// Throws std::bad_cast for settings that are no soft selection settings.
    explicit PhotoCorePainterSelSmoothRemoveBackground(const Initializer& initializer);
    ~PhotoCorePainterSelSmoothRemoveBackground() override;

    /// Rebuilds the mask as a soft one when the current mask is an indexed
    /// cut-out; any other mask is continued as it is.
    void Start(int x, int y) override;
    /// Records the mask when the stroke changed it (or `force`), unless all
    /// of the paint lay on fully transparent pixels.
    void Commit(bool force) override;

private:
    Blender::IBlender::Initializer m_blenderInitializer;
};

} // namespace Orvane::PhotoCore::Painters
