#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterSelWand.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Painters {

/// The wand of the effect brushes: it selects like the magic wand, and at the
/// end of the stroke feathers what the stroke added with the brush's
/// smoothing, so that an effect applied through the mask fades out at the
/// found area's edge. It records nothing; the painter that owns it applies
/// the mask.
/// @code
/// PhotoCorePainterSelSmoothWand wand(initializer);
/// wand.PaintXY(x, y);
/// wand.Commit(false); // the mask now holds the feathered addition
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelSmoothWand : public PhotoCorePainterSelWand
{
public:
    explicit PhotoCorePainterSelSmoothWand(const Initializer& initializer);
    ~PhotoCorePainterSelSmoothWand() override;

    /// Feathers the bytes the stroke changed and merges them over the
    /// selection as it was before the stroke; an inverted selection is left
    /// as it is.
    void Commit(bool force) override;

private:
    boost::intrusive_ptr<Proc::IDataVideo> m_preStroke;
};

} // namespace Orvane::PhotoCore::Painters
