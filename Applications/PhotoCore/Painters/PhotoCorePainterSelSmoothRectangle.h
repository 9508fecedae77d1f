#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterBrush.h"
#include "GlimmoraPhotoCoreExport.h"

#include <memory>

namespace Orvane::PhotoCore::Painters {

/// The soft rectangle with rounded corners: dragged from the stroke's start
/// to its latest point, drawn with the brush's index, feathered by the
/// brush's smoothing and merged into the selection when the stroke ends.
/// @code
/// PhotoCorePainterSelSmoothRectangle painter(initializer); // settings: a rectangle effect
/// painter.Start(5, 5);
/// painter.PaintXY(24, 24); // the rectangle covers 5 ... 24
/// painter.Commit(false);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelSmoothRectangle : public PhotoCorePainterBrush
{
public:
    /// The two corners and the rounding, kept from the start of the stroke.
    struct Corners
    {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        int radiusPct = 0;
        bool secondSet = false;
    };

    /// Throws std::bad_cast for settings other than a rectangle effect's.
    explicit PhotoCorePainterSelSmoothRectangle(const Initializer& initializer);
    ~PhotoCorePainterSelSmoothRectangle() override;

    void Start(int x, int y) override;
    /// Moves the second corner so that the rectangle holds (x, y); the patch
    /// is always empty.
    PaintPatch PaintXY(int x, int y) override;
    /// Merges the rectangle into the mask, raising it. A rectangle of no
    /// extent changes nothing.
    void Commit(bool force) override;

    const Corners& GetCorners() const { return *m_corners; }

private:
    std::unique_ptr<Corners> m_corners;
};

} // namespace Orvane::PhotoCore::Painters
