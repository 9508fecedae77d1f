#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageBlendSource.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {
class IVarInputEffectVideo;
}

namespace Orvane::PhotoCore::Painters {

/// A brush that removes edges along the stroke: the painted area shows in
/// green, and every stretch of at least five pixels runs the edge-removal
/// effect over the package's working frame. As a blend-source package its
/// result can be mixed back with the image by a blend amount, and a stroke on
/// its own step continues from the edited image.
/// @code
/// PhotoCorePainterEdgeRemove painter(initializer);
/// painter.Start(10, 10);
/// painter.PaintXY(40, 10);  // one edge step over the stretch
/// painter.Commit(false);    // the edited image, and its blend when the amount is set
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterEdgeRemove : public PhotoCorePainterEffectsPackageBlendSource,
                                                            public PhotoCorePainterBrush
{
public:
    /// Throws std::invalid_argument when the painter settings are not
    /// edge-remove settings.
    explicit PhotoCorePainterEdgeRemove(const Initializer& initializer);
    /// Gives the brush back the index it had.
    ~PhotoCorePainterEdgeRemove() override;

    /// A real point starts the stroke; (MAX_POS, MAX_POS) only resumes the
    /// package on its own step.
    void Start(int x, int y) override;
    PaintPatch PaintXY(int x, int y) override;
    /// Takes the blend amount (for this and the next stroke) and previews the
    /// blend when there is one.
    void ApplyEffects(const EffectsSettings& effects, FrameCallback callback, bool deferred) override;
    /// The edited image and, with a blend amount, the blend, as one undo.
    void Commit(bool force) override;
    void InvertSelection() override;
    void ClearSelection() override;
    bool UsesBlendSource(int x, int y, int flags) const override;
    boost::intrusive_ptr<Proc::IDataVideo> GetVideo(bool fill) const override;

    const Frame& GetSourceFrame() const { return m_sourceFrame; }
    int GetBlendAmount() const { return m_blendAmount; }

private:
    int m_previousX = 0;
    int m_previousY = 0;
    int m_currentX = 0;
    int m_currentY = 0;
    bool m_noStartPoint = true;
    int m_blendAmount;
    boost::intrusive_ptr<Proc::IVarInputEffectVideo> m_edgeEffect;
    /// The brush whose index the stroke set, and the index it had.
    boost::intrusive_ptr<IPhotoCoreBrush> m_indexedBrush;
    unsigned int m_previousIndex = 0;
};

} // namespace Orvane::PhotoCore::Painters
