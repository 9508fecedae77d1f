#include "Proc/Neural/CreateNeural.h"

#include "Proc/Neural/Details/TaskMakers.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralBaseInitializer.h"

namespace Orvane::Proc::Neural {

std::shared_ptr<NeuralBase> CreateNeural(NeuralType type, ImplName implName, const ICoreFactories* coreFactories)
{
    const NeuralBaseInitializer initializer{implName, coreFactories};
    switch (type) {
    case NeuralType::Adjuster:
        return MakeAdjuster(initializer);
    case NeuralType::Aligner:
        return MakeAligner(initializer);
    case NeuralType::AutoTagger:
        return MakeAutoTagger(initializer);
    case NeuralType::FaceRectDetector:
        return MakeFaceRectDetector(initializer);
    case NeuralType::HazeDetector:
        return MakeHazeDetector(initializer);
    case NeuralType::HorizonDetector:
        return MakeHorizonDetector(initializer);
    case NeuralType::ImageQualityAssessment:
        return MakeImageQualityAssessment(initializer);
    case NeuralType::Segmentation:
        return MakeSegmentation(initializer);
    }
    return nullptr;
}

} // namespace Orvane::Proc::Neural
