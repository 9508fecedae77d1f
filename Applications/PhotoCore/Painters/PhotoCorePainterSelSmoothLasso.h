#pragma once

#include "Applications/PhotoCore/Painters/Details/LassoOutline.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterBrush.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Painters {

/// The soft lasso and polygon: the closed outline is filled with the brush's
/// index, feathered by the brush's smoothing and merged into the selection
/// mask when the stroke ends. It records nothing itself: the painter it is
/// part of decides what becomes of the mask.
/// @code
/// PhotoCorePainterSelSmoothLasso painter(initializer);
/// for (auto [x, y] : outline)
///     painter.PaintXY(x, y);
/// painter.Commit(false); // true removes the outline from the selection
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelSmoothLasso : public PhotoCorePainterBrush
{
public:
    explicit PhotoCorePainterSelSmoothLasso(const Initializer& initializer);
    ~PhotoCorePainterSelSmoothLasso() override;

    /// Adds the point; from the third point on the stroke counts as changed.
    /// The patch is always empty.
    PaintPatch PaintXY(int x, int y) override;
    /// Merges the feathered outline into the mask; `subtract` lowers the
    /// selection inside it instead of raising it.
    void Commit(bool subtract) override;

    const std::vector<Proc::Geometry::Point<int>>& GetPoints() const { return m_outline.GetPoints(); }

protected:
    /// The merge of Commit. An inverted selection, or an outline that was not
    /// closed, merges nothing.
    void MergeOutline(bool subtract);

    Details::LassoOutline m_outline;
};

} // namespace Orvane::PhotoCore::Painters
