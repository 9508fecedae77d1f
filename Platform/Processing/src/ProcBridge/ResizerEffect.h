#pragma once

#include "ParamCore/SettingsResizer.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// The resizer: cuts the settings' crop margins off, then scales to the size
/// the size mode gives, into a new frame (a frame that keeps its size and
/// loses no margin passes unchanged).
///
/// Sizes: SIZE_MODE_ORIGINAL keeps the cropped size; SIZE_MODE_SCALE
/// multiplies it by the scale factor (rounded, at least 1); SIZE_MODE_CUSTOM
/// with CUSTOM_MODE_EXACT takes the custom frame (and its pixel aspect),
/// CUSTOM_MODE_SIZE its width and height (the frame's pixel aspect kept),
/// CUSTOM_MODE_STRETCH takes the custom width and height whatever the
/// picture's proportions (a texture stretched over a photo), CUSTOM_MODE_FIT
/// the largest size of the frame's proportions inside it, CUSTOM_MODE_PAD the
/// custom size with the fitted picture centred on the pad colour,
/// CUSTOM_MODE_SIDES the given sides, a free one following the other (a
/// dimension of 0xFFFFFFFF is free; a side that reaches the bound counts as
/// given); other custom modes keep the size. A computed size is then brought
/// within the largest frame (keeping proportions) and, unless odd sizes are
/// allowed or the side was given, an
/// odd width or height above 1 is made even by one less. Resize methods:
/// REDUCE (0) averages when shrinking and is bilinear when growing, ENLARGE
/// (6) is bicubic when growing and averages when shrinking; the others are
/// the OpenCV interpolation of their name. PAL8 indices are always resized to the
/// nearest neighbour.
class ResizerEffect final : public FrameworkEffect<IOneInputEffectVideo, SettingsResizer>
{
public:
    ResizerEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

    /// The size a frame of `in` becomes under `settings`. Throws
    /// Proc::EffectException for margins that leave nothing, a scale factor
    /// that is not above 0, or a custom size that makes an empty frame.
    static Conf::FrameInfo TargetSize(const SettingsResizer& settings, const Conf::FrameInfo& in);

private:
    ~ResizerEffect() override;
};

} // namespace Orvane::Proc
