#pragma once

#include "Applications/PhotoCore/Helpers/ApplyEffectHelper.h"
#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>

namespace Orvane::PhotoCore::Helpers {

/// The wavelet denoiser's helper: the denoiser needs about 150 bytes a pixel,
/// so it is refused up front (NOT_ENOUGH_MEMORY) when the machine has less
/// available, rather than failing or swapping half-way.
class GLIMMORAPHOTOCORE_EXPORT DenoiseOvercompleteWaveletHelper : public ApplyEffectHelper
{
public:
    /// Bytes the denoiser needs per pixel.
    static constexpr uint64_t BYTES_PER_PIXEL = 150;

    DenoiseOvercompleteWaveletHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                     const UndoPtr& undo);

    void PrepareEffect(const Frames& frames, boost::intrusive_ptr<IEffectSettings> settings,
                       SettingsCore& core) const override;

protected:
    ~DenoiseOvercompleteWaveletHelper() override;
};

GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<IApplyEffectHelper>
CreateDenoiseOvercompleteWaveletHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                       const ApplyEffectHelperBase::UndoPtr& undo);

} // namespace Orvane::PhotoCore::Helpers
