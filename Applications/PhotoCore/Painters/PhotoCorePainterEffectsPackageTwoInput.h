#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackage.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Painters {

/// The package painter whose effects see the frame and, as second input, the
/// selection of the step the package starts from (null without one). The
/// selection is fixed at Start: later selection changes do not reach it.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterEffectsPackageTwoInput : public PhotoCorePainterEffectsPackage
{
public:
    explicit PhotoCorePainterEffectsPackageTwoInput(const Initializer& initializer);
    ~PhotoCorePainterEffectsPackageTwoInput() override;

    void Start(int x, int y) override;
    /// Runs the effect through the core on {frame, selection}.
    void ApplyImpl(Frame& frame, Effect effect) const override;

    const Frame& GetMaskInput() const { return m_maskInput; }

private:
    Frame m_maskInput;
};

} // namespace Orvane::PhotoCore::Painters
