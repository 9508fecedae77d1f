#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackage.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Painters {

/// The package painter whose effects see the frame alone.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterEffectsPackageOneInput : public PhotoCorePainterEffectsPackage
{
public:
    explicit PhotoCorePainterEffectsPackageOneInput(const Initializer& initializer);
    ~PhotoCorePainterEffectsPackageOneInput() override;

    /// Runs the effect through the core on the frame alone.
    void ApplyImpl(Frame& frame, Effect effect) const override;
};

} // namespace Orvane::PhotoCore::Painters
