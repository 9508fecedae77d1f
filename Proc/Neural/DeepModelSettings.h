#pragma once

#include "GlimmoraNeuralExport.h"

#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"
#include "GlimmoraDeepNeuralModel/ImageTensorFormat.h"

#include <vector>

namespace Orvane::Proc {
class BaseSettingsDeepNeuralModel;
}

namespace Orvane::Proc::Neural {

// The model runtime takes a model's image input as plain values; the library
// describes a model by its settings. These are the runtime's calls in the
// settings' terms:
//     const std::vector<float> image = PrepareTensor(settings, plane);
//     RunPointSegmentation(*model, output, settings, image, previous, positive, negative);

/// The image input the settings describe: their input size and channels, the
/// input normalisation and the red and blue swap.
GLIMMORANEURAL_EXPORT ImageTensorFormat ImageTensorFormatOf(const BaseSettingsDeepNeuralModel& settings);

/// The runtime's PrepareTensor for the settings' image input.
GLIMMORANEURAL_EXPORT std::vector<float> PrepareTensor(const BaseSettingsDeepNeuralModel& settings,
                                                       const IDeepNeuralModel::Plane& plane);

/// The model's point-segmentation run at the settings' input size.
GLIMMORANEURAL_EXPORT void RunPointSegmentation(const IDeepNeuralModel& model, std::vector<float>& output,
                                                const BaseSettingsDeepNeuralModel& settings,
                                                const std::vector<float>& image, const std::vector<float>& previousMask,
                                                const std::vector<float>& positive, const std::vector<float>& negative);

} // namespace Orvane::Proc::Neural
