#pragma once

#include "GlimmoraDeepNeuralModel/DeepModelImpl.h"

#include <cstdint>

namespace Orvane::Proc::Neural {

/// Id of a neural model file of the model table. The numeric values are
/// fixed: they are stored in settings, named in download lists and index the
/// table of base names; the identifiers follow the files' base names.
enum class ModelFileId : int32_t
{
    None = 0, ///< placeholder with an empty base name
    AutoTagger = 1,
    Colorization101 = 2,
    DeepAdjuster256 = 3,
    DeepAligner = 4,
    DeepDeblurer = 5,
    DeepDenoiser = 6,
    DeepEnhancerForce = 7,
    DeepEnhancerJedi = 8,
    DeepEnhancerSyth = 9,
    DeepHazeDetector256 = 10,
    DeepHorizonDetector = 11,
    ImageQualityAssessment = 12,
    DeepLumaUpscaler = 13,
    DeepRestorer = 14,
    DeepRestorerEntire = 15,
    DeepSuperResolutor = 16,
    DeepSegmentor320 = 17,
    FaceDetectionDLib = 18,
    FaceDetectionONet = 19,
    FaceDetectionPNet = 20,
    FaceDetectionRNet = 21,
    FaceRecognitionDLib = 22,
    PointSegmentation512_11 = 23,
    ImageEnhancement = 24,
    AutoRetoucher = 25,
};

/// Implementation of the neural-model runtime that opens and runs a model
/// file. Only the values are fixed; what each one selects is the runtime's,
/// which defines the type.
using ImplName = DeepModelImpl;

} // namespace Orvane::Proc::Neural
