#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterBrush.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::PhotoCore::Painters {

/// The selection brush: every step paints the brush's index into the
/// selection, over whatever role a pixel had, continuing the current
/// selection; the stroke becomes a mask step when it ends.
/// @code
/// PhotoCorePainterSelBrush painter(initializer);
/// auto patch = painter.PaintXY(10, 10); // the image with the selection overlay over patch.rect
/// painter.PaintXY(110, 10);
/// painter.Commit(false);                // a new mask step
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelBrush : public PhotoCorePainterBrush
{
public:
    explicit PhotoCorePainterSelBrush(const Initializer& initializer);
    ~PhotoCorePainterSelBrush() override;

    PaintPatch PaintXY(int x, int y) override;
    /// Records the mask unless the stroke changed nothing (and `force` is
    /// false) or all its paint lay on fully transparent pixels, where it is
    /// cleared again.
    void Commit(bool force) override;

protected:
    /// A brush whose mask starts empty (`freshMask`) instead of continuing
    /// the current selection.
    PhotoCorePainterSelBrush(const Initializer& initializer, bool freshMask);

    /// The blender record of an indexed selection: the palette, black.
    static Blender::IBlender::Initializer IndexedBlenderInitializer();
    /// Pushes the mask with the changed rectangle, the painter settings and
    /// the indexed blender record.
    void RecordIndexedMask();

    boost::intrusive_ptr<const ISettingsPainter> m_settings;
};

} // namespace Orvane::PhotoCore::Painters
