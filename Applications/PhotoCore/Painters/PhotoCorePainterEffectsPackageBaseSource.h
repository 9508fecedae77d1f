#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackage.h"
#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>
#include <vector>

namespace Orvane::PhotoCore::Painters {

/// A package painter whose effects take two frames: the package's source
/// frame and a second frame from the undo history (by default the current
/// step's image). A stroke that resumes the package's own step takes the
/// source from the step's effect index and the second frame from its
/// package index, so it continues from what the package last produced.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterEffectsPackageBaseSource : public PhotoCorePainterEffectsPackage
{
public:
    using Frames = std::vector<Frame>;

    explicit PhotoCorePainterEffectsPackageBaseSource(const Initializer& initializer);
    ~PhotoCorePainterEffectsPackageBaseSource() override;

    /// Fetches both frames (swapped when the settings invert them), brings
    /// the second one to the source's pixel format and keeps the source's
    /// alpha when asked to.
    void Start(int x, int y) override;
    /// Runs the effect on {frame, second frame}; the frame becomes the first
    /// of them afterwards.
    void ApplyImpl(Frame& frame, Effect effect) const override;
    /// Runs the one effect through the core on the frames, in place.
    virtual void ApplyToFrames(Frames& frames, Effect effect) const;

    uint32_t GetSecondIndex() const { return m_secondIndex; }
    const Frame& GetSecondFrame() const { return m_secondFrame; }

protected:
    uint32_t m_secondIndex;
    Frame m_secondFrame;
    bool m_invertFrames;
};

} // namespace Orvane::PhotoCore::Painters
