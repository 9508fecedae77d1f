#pragma once

#include "Applications/PhotoCore/Interfaces/IBlender.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterImpl.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/CropInfo.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::PhotoCore::Painters {

/// The mask-painting base of nearly every painter: it owns the stroke's
/// working mask (one byte per pixel, the image's size) and the rectangles that
/// track it, the blender that shows results through the mask, and the shared
/// algorithms: the stamped stroke segment, selection invert and clear, the
/// composition of patches and whole frames, and the restriction of a
/// selection to opaque pixels. It has no PaintXY of its own.
/// @code
/// // A painter's step: stamp the segment, then show what changed.
/// bool changed = false;
/// const Proc::CropInfo rect = StampSegment((*m_brush)->GetStamp(), x, y, changed);
/// return changed ? ComposePatch(rect, false) : PaintPatch{nullptr, {}};
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterBrush : public virtual PhotoCorePainterImpl,
                                                       public virtual IPhotoCorePainter
{
public:
    /// How a stamp value v (never 0) lands on a mask byte dst. The three
    /// painting rules grow the selection's area; the erasing ones do not.
    enum class WriteRule
    {
        Replace, ///< dst = v when they differ
        Maximum, ///< dst = v when dst < v
        ComplementMinimum, ///< dst = 255 - v when dst > 255 - v
        Erase, ///< dst = 0 when dst != 0
        EraseAbove, ///< dst = 0 when dst > v
    };

    ~PhotoCorePainterBrush() override;

    /// Marks the painter finished and inverts the selection against its
    /// largest value (255 without one), leaving fully transparent pixels of
    /// an image with alpha as they are.
    void InvertSelection() override;
    /// Empties the mask; the painter counts as changed only when a pixel was
    /// set.
    void ClearSelection() override;
    /// The current image shown through the mask and the source, or the image
    /// itself without a selection.
    boost::intrusive_ptr<Proc::IDataVideo> GetVideo(bool fill) const override;

    /// The current image of the rectangle blended through the mask (and the
    /// source, shifted by the source offset); a null frame and {0, 0, 0, 0}
    /// for an empty rectangle.
    virtual PaintPatch ComposePatch(const Proc::CropInfo& rect, bool fill);

    /// One step of the stroke from the last stamped point to (x, y): the half
    /// of the stamp facing backwards at the last point, the half facing
    /// forwards at (x, y), and the stamp's cross-section perpendicular to the
    /// movement swept along the way between them. Writes only inside the
    /// bounds; sets `changed` when a byte was written; returns the rectangle
    /// of the written bytes. The first step of a stroke stamps once at (x, y).
    Proc::CropInfo StampSegment(const boost::intrusive_ptr<Proc::IDataVideo>& stamp, int x, int y, bool& changed,
                                WriteRule rule = WriteRule::Maximum);
    /// One pointer step of a selection stroke with the core brush's stamp:
    /// marks the painter changed and grows the dirty rectangle when a byte
    /// was written, and answers the patch of the step (empty when none was).
    PaintPatch PaintStrokeStep(int x, int y, WriteRule rule);
    bool HasSelection() const;
    /// `frame` shown through the mask over the area with `other` as overlay at
    /// the source offset; a new reference to `frame` without a selection.
    boost::intrusive_ptr<Proc::IDataVideo> ComposeFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                        const boost::intrusive_ptr<Proc::IDataVideo>& other,
                                                        bool fill) const;
    /// Clears mask pixels that lie on fully transparent image pixels. Returns
    /// false for an image without alpha (nothing changes); otherwise, with
    /// `requireSelection`, true exactly when there was a selection and all of
    /// it lay on transparent pixels (so it is now empty).
    bool RestrictSelectionToOpaque(bool requireSelection);

    const boost::intrusive_ptr<Proc::IDataVideo>& GetMask() const { return m_mask; }
    const Proc::CropInfo& GetArea() const { return m_area; }
    const Proc::CropInfo& GetDirty() const { return m_dirty; }
    bool IsChanged() const { return m_changed; }

protected:
    /// The mask is a copy of the core's external mask when there is one;
    /// else, unless `freshMask`, a copy of the current step's mask; else a new
    /// black mask with an empty area.
    PhotoCorePainterBrush(const Initializer& initializer, const boost::intrusive_ptr<Blender::IBlender>& blender,
                          bool freshMask);

    /// The full rectangle of the mask.
    Proc::CropInfo MaskRect() const;
    /// {W, 0, H, 0}: the empty rectangle that grows pixel by pixel.
    Proc::CropInfo EmptyMaskRect() const;
    /// The alpha plane of the frame as a one-plane frame, or null for a
    /// format without alpha.
    boost::intrusive_ptr<Proc::IDataVideo> ExtractAlpha(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const;

    boost::intrusive_ptr<Proc::IDataVideo> m_mask;
    Proc::CropInfo m_area;
    Proc::CropInfo m_dirty;
    Proc::CropInfo m_bounds;
    boost::intrusive_ptr<IPhotoCoreBrush>* m_brush;
    boost::intrusive_ptr<Blender::IBlender> m_blender;
    boost::intrusive_ptr<Proc::IDataVideo> m_source;
    bool m_changed = false;
    int m_lastX = IPhotoCoreDrawerPainter::MAX_POS;
    int m_lastY = IPhotoCoreDrawerPainter::MAX_POS;
    int m_sourceOffsetX = 0;
    int m_sourceOffsetY = 0;
};

} // namespace Orvane::PhotoCore::Painters
