#pragma once

#include "GlimmoraDeepNeuralModel/TensorDescriptor.h"
#include "VisionFrameworkExport.h"

#include <cstdint>
#include <vector>

namespace Orvane::Proc::Neural {

/// The bindings of one kind of model run: a descriptor per input and per
/// output. Callers take a preset with GetPreset, change their copy and hand it
/// to a PresetProcessor.
struct ModelPreset
{
    enum PresetId : int32_t
    {
        ColorToColor = 0, ///< one BGR image in, three channels out
        ColorToGray = 1, ///< one BGR image in, one channel out
        GrayToColor = 2, ///< one grey image in, three channels out
        GrayToGray = 3, ///< one grey image in, one channel out
        Geometry = 4, ///< one RGB image in, one output of values (tilt, horizon)
        Content = 5, ///< one RGB image in, one output of values (tone, tags, faces, quality)
    };

    /// What the preset is, copied with it.
    struct Options
    {
        PresetId id = ColorToColor;
    };

    std::vector<TensorDescriptor> inputs;
    std::vector<TensorDescriptor> outputs;
    Options options;
};

/// The runtime's preset for an id; std::out_of_range for any other value.
VISIONFRAMEWORK_EXPORT const ModelPreset& GetPreset(ModelPreset::PresetId id);

} // namespace Orvane::Proc::Neural
