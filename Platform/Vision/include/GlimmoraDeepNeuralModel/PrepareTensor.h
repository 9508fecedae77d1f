#pragma once

#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"
#include "VisionFrameworkExport.h"

#include <vector>

namespace Orvane::Proc {
class BaseSettingsDeepNeuralModel;
}

namespace Orvane::Proc::Neural {

/// An image plane of the settings' input size and channel count (1 or 3) as the
/// model's input tensor: channel planes one after the other, rows top down.
/// Values are the bytes, divided by 255 when the settings normalise the input;
/// red and blue change places when they swap them. std::invalid_argument for
/// a missing plane, a size or channel count the tensor cannot have, or a line
/// shorter than a row.
VISIONFRAMEWORK_EXPORT std::vector<float> PrepareTensor(const BaseSettingsDeepNeuralModel& settings,
                                                        const IDeepNeuralModel::Plane& plane);

} // namespace Orvane::Proc::Neural
