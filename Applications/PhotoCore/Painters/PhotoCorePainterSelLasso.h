#pragma once

#include "Applications/PhotoCore/Painters/Details/LassoOutline.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterImpl.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Point.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane::PhotoCore::Painters {

/// The hard-edged lasso and polygon of the selection tools: nothing is
/// painted while the user drags; the closed outline is filled into the
/// selection, over what was selected before, when the stroke ends.
/// @code
/// PhotoCorePainterSelLasso painter(initializer);
/// for (auto [x, y] : outline) // the tool repeats the first point to close it
///     painter.PaintXY(x, y);
/// painter.Commit(false);      // a new mask step holding the filled outline
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelLasso : public virtual PhotoCorePainterImpl,
                                                          public virtual IPhotoCorePainter
{
public:
    explicit PhotoCorePainterSelLasso(const Initializer& initializer);
    ~PhotoCorePainterSelLasso() override;

    /// Adds the point to the outline; the patch is always empty.
    PaintPatch PaintXY(int x, int y) override;
    /// Fills a closed outline of at least four points (the last repeating
    /// the first) with the brush's index and records the result; an open or
    /// too short outline, or one that selects no pixel, records nothing.
    void Commit(bool force) override;
    /// Null: the lasso shows no image of its own.
    boost::intrusive_ptr<Proc::IDataVideo> GetVideo(bool fill) const override;

    /// The outline in the filler's coordinates, shifted by one (image pixel
    /// (0, 0) is (1, 1)).
    const std::vector<Proc::Geometry::Point<int>>& GetPoints() const { return m_outline.GetPoints(); }

private:
    boost::intrusive_ptr<const ISettingsPainter> m_settings;
    boost::intrusive_ptr<IPhotoCoreBrush> m_brush;
    Details::LassoOutline m_outline;
};

} // namespace Orvane::PhotoCore::Painters
