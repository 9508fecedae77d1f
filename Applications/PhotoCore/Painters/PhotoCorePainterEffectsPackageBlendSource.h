#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageBlendSource.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageBaseSource.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <mutex>

namespace Orvane::PhotoCore::Helpers {
class BlendHelper;
}

namespace Orvane::PhotoCore::Painters {

/// Re-blends a package that is already applied with the image it was applied
/// to: the package's full result and the image before it are mixed by an
/// image blender whose alpha is the package's blend source, optionally only
/// inside the current selection. The package's own effects are not run
/// again; the step it records takes them over from the package's step.
/// @code
/// painter->Start(0, 0);                 // "Selection required" in mask mode 2 without a selection
/// painter->ApplyEffects(blendAt128, show, false);
/// painter->Commit(false);               // records what was previewed last
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterEffectsPackageBlendSource
    : public PhotoCorePainterEffectsPackageBaseSource
{
public:
    /// The selection is not used, used when there is one, or required.
    enum MaskModes : int32_t
    {
        MASK_IGNORED = 0,
        MASK_OPTIONAL = 1,
        MASK_REQUIRED = 2,
    };

    explicit PhotoCorePainterEffectsPackageBlendSource(const Initializer& initializer);
    ~PhotoCorePainterEffectsPackageBlendSource() override;

    /// Loads the two frames and binds the current selection to the second
    /// one as its transparency; throws PhotoCoreException (code 1,
    /// "Selection required") when the mask mode requires a selection and
    /// there is none.
    void Start(int x, int y) override;
    /// Adds the image blender at the package's blend source to the tool's
    /// effects (replacing the previous blender) and previews.
    void ApplyEffects(const EffectsSettings& effects, FrameCallback callback, bool deferred) override;
    /// The package record points at the same two frames again, with the blend
    /// value used and the effects of the package's own step.
    SettingsCore MakeSettingsCore() const override;
    /// Records the last preview (computed now when none finished) as a new
    /// step, with the selection as the mask mode asks.
    void ApplyOnSave(Frame& video, const SettingsCore& state) const override;

    /// The last finished preview, null before one.
    Frame GetBlendedFrame() const;

protected:
    /// Previews the effects with the image blender at the package's blend
    /// source added, an empty list included.
    void ApplyBlend(const EffectsSettings& effects, FrameCallback callback, bool deferred);
    /// The preview the worker finished last, or the blend computed now.
    Frame FinalBlend() const;

    int32_t m_maskMode;
    boost::intrusive_ptr<Helpers::BlendHelper> m_blendHelper;
    /// The selection bound to the second frame; the helper's planes point
    /// into it.
    Frame m_boundMask;

private:
    mutable std::mutex m_blendedMutex;
    Frame m_blended;
};

} // namespace Orvane::PhotoCore::Painters
