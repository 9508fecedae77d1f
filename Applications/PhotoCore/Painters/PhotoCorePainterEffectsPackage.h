#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageBase.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Painters {

/// The package painter a tool uses: its result is recorded through the
/// core's normal apply road, as a new step applied to the package's basic
/// frame in the package's effect order. It shows no image of its own.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterEffectsPackage : public PhotoCorePainterEffectsPackageBase
{
public:
    explicit PhotoCorePainterEffectsPackage(const Initializer& initializer);
    ~PhotoCorePainterEffectsPackage() override;

    /// An empty patch: the preview reaches the tool through the callback.
    PaintPatch PaintXY(int x, int y) override;
    bool UsesBlendSource(int x, int y, int flags) const override;
    /// Null: there is no image before the package is recorded.
    boost::intrusive_ptr<Proc::IDataVideo> GetVideo(bool fill) const override;

    /// Hands the state to the core's ApplySettings; the frame is not used.
    void ApplyOnSave(Frame& video, const SettingsCore& state) const override;
};

} // namespace Orvane::PhotoCore::Painters
