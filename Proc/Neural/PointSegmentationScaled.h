#pragma once

#include "GlimmoraNeuralExport.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Orvane::Proc {

class ICoreFactories;
class IDataVideo;
class IOneInputEffectVideo;
struct SettingsEffectPointSegmentation;

namespace Neural {

class PointSegmentation;

/// Point segmentation on a frame of any size and pixel format: the frame is
/// brought to the model's 512 x 512 RGB24, the points to the model's grid, and
/// the mask back to the frame's size. Serves one call at a time.
/// @code
/// PointSegmentationScaled segmentation(factories);
/// auto mask = segmentation.Process(photo, request);
/// PointSegmentationScaled::ApplyThresholdForSelection(mask, 128, 0, 255);
/// PointSegmentationScaled::AdjustSelectionMask(mask, previousSelection, 128, false, x, y, 40);
/// @endcode
class GLIMMORANEURAL_EXPORT PointSegmentationScaled
{
public:
    /// The model, then the to-model resizer, the back resizer and the colour
    /// converter; failures pass to the caller.
    explicit PointSegmentationScaled(const ICoreFactories* coreFactories);
    ~PointSegmentationScaled();

    PointSegmentationScaled(const PointSegmentationScaled&) = delete;
    PointSegmentationScaled& operator=(const PointSegmentationScaled&) = delete;

    /// A one-channel mask of the frame's size; the caller's frame and points
    /// stay as they are, the record's mask receives the model's new output.
    /// std::invalid_argument for a frame of zero width or height.
    boost::intrusive_ptr<IDataVideo> Process(const boost::intrusive_ptr<IDataVideo>& frame,
                                             SettingsEffectPointSegmentation& settings);

    /// Outside the disc of `radius` around (x, y) the mask takes the
    /// reference's values; inside, a pixel takes the reference's value only
    /// where the reference lies above the threshold and the mask below it
    /// (below and above when `removing`). Both frames are one-channel 8-bit
    /// frames of the same size (else std::invalid_argument).
    static void AdjustSelectionMask(const boost::intrusive_ptr<IDataVideo>& mask,
                                    const boost::intrusive_ptr<IDataVideo>& reference, unsigned char threshold,
                                    bool removing, int x, int y, int radius);

    /// Every byte of the one-channel mask becomes `low` when at most the
    /// threshold, `high` when above.
    static void ApplyThresholdForSelection(const boost::intrusive_ptr<IDataVideo>& mask, unsigned char threshold,
                                           unsigned char low, unsigned char high);

private:
    std::unique_ptr<PointSegmentation> m_segmentation;
    boost::intrusive_ptr<IOneInputEffectVideo> m_toModelResizer;
    boost::intrusive_ptr<IOneInputEffectVideo> m_backResizer;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
};

} // namespace Neural
} // namespace Orvane::Proc
