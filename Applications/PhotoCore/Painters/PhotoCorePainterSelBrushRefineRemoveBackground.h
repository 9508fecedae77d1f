#pragma once

#include "Applications/PhotoCore/Interfaces/IBlender.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrush.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Core {
class IProgressController;
}

namespace Orvane::Proc {
class IVarInputEffectVideo;
}

namespace Orvane::PhotoCore::Painters {

class RefineWorker;

/// The refine-edge brush of the background-removal tool. The user paints
/// over hair, fur and other soft edges of the cut-out; while painting, the
/// image shows with the cut-out applied as transparency and the strokes on
/// top. When the stroke ends, matting runs over the painted area, on the
/// core's refine worker, with a trimap made of the cut-out and the strokes
/// (edge marks become "unknown"), and its result becomes the next mask step.
/// The painter may be deleted while the matting runs.
/// @code
/// PhotoCorePainterSelBrushRefineRemoveBackground painter(initializer); // brush index 92 for the edge
/// painter.Start(x, y);
/// painter.PaintXY(x, y);
/// painter.Commit(false); // the mask step follows when matting ends
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelBrushRefineRemoveBackground : public PhotoCorePainterSelBrush
{
public:
    /// The trimap value of the pixels matting decides.
    static constexpr uint8_t TRIMAP_UNKNOWN = 128;

    explicit PhotoCorePainterSelBrushRefineRemoveBackground(const Initializer& initializer);
    ~PhotoCorePainterSelBrushRefineRemoveBackground() override;

    /// Takes the visible lasso, else the current selection (an indexed
    /// cut-out rebuilt as coverage), as the mask the strokes refine.
    void Start(int x, int y) override;
    /// Hides the lassos and starts the matting (or, forced without a
    /// stroke, records the refined mask as it is), in one transaction.
    void Commit(bool force) override;
    /// The image with the refined mask as transparency, the strokes on top.
    PaintPatch ComposePatch(const Proc::CropInfo& rect, bool fill) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetVideo(bool fill) const override;

    const boost::intrusive_ptr<Proc::IDataVideo>& GetBaseMask() const { return m_baseMask; }

    /// Mats the strokes' box: the base mask with the strokes written over it
    /// is the trimap (edge marks as unknown), and the effect gets the base,
    /// the trimap and the frame, each cropped to the box. Answers the base
    /// with the effect's result copied in at the box, or null when the
    /// strokes are empty or the effect gave nothing.
    static boost::intrusive_ptr<Proc::IDataVideo>
    RunRefine(const boost::intrusive_ptr<Proc::IVarInputEffectVideo>& effect,
              const boost::intrusive_ptr<Proc::IDataVideo>& strokes, const boost::intrusive_ptr<Proc::IDataVideo>& base,
              const boost::intrusive_ptr<Proc::IDataVideo>& frame);

private:
    boost::intrusive_ptr<Proc::IDataVideo> m_baseMask;
    boost::intrusive_ptr<Blender::IBlender> m_cutOutBlender;
    boost::intrusive_ptr<Core::IProgressController> m_notifier;
    RefineWorker* m_worker;
};

} // namespace Orvane::PhotoCore::Painters
