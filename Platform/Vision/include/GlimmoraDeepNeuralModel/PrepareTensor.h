#pragma once

#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"
#include "GlimmoraDeepNeuralModel/ImageTensorFormat.h"
#include "VisionFrameworkExport.h"

#include <vector>

namespace Orvane::Proc::Neural {

/// An image plane of the format's size and channel count (1 or 3) as the
/// model's input tensor: channel planes one after the other, rows top down.
/// Values are the bytes, divided by 255 when the format normalises; red and
/// blue change places when it swaps them. std::invalid_argument for a missing
/// plane, a size or channel count the tensor cannot have, or a line shorter
/// than a row.
VISIONFRAMEWORK_EXPORT std::vector<float> PrepareTensor(const ImageTensorFormat& format,
                                                        const IDeepNeuralModel::Plane& plane);

} // namespace Orvane::Proc::Neural
