#pragma once

// The tasks behind CreateNeural. Each task class is private to its source file;
// these functions make one, object and shared-pointer control block in one
// allocation. Internal to the library.

#include <memory>

namespace Orvane::Proc::Neural {

class NeuralBase;
struct NeuralBaseInitializer;

std::shared_ptr<NeuralBase> MakeAdjuster(const NeuralBaseInitializer& initializer);
std::shared_ptr<NeuralBase> MakeAligner(const NeuralBaseInitializer& initializer);
std::shared_ptr<NeuralBase> MakeAutoTagger(const NeuralBaseInitializer& initializer);
std::shared_ptr<NeuralBase> MakeFaceRectDetector(const NeuralBaseInitializer& initializer);
std::shared_ptr<NeuralBase> MakeHazeDetector(const NeuralBaseInitializer& initializer);
std::shared_ptr<NeuralBase> MakeHorizonDetector(const NeuralBaseInitializer& initializer);
std::shared_ptr<NeuralBase> MakeImageQualityAssessment(const NeuralBaseInitializer& initializer);
std::shared_ptr<NeuralBase> MakeSegmentation(const NeuralBaseInitializer& initializer);

} // namespace Orvane::Proc::Neural
