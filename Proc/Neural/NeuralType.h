#pragma once

#include <cstdint>

namespace Orvane::Proc::Neural {

/// The task that CreateNeural makes.
enum class NeuralType : int32_t
{
    Adjuster = 0,
    Aligner = 1,
    AutoTagger = 2,
    FaceRectDetector = 3,
    HazeDetector = 4,
    HorizonDetector = 5,
    ImageQualityAssessment = 6,
    Segmentation = 7,
};

} // namespace Orvane::Proc::Neural
