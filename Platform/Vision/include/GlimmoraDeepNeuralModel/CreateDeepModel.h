#pragma once

#include "GlimmoraDeepNeuralModel/DeepModelImpl.h"
#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"
#include "VisionFrameworkExport.h"

#include <memory>

namespace Orvane {
class ioPath;
}

namespace Orvane::Proc::Neural {

/// Opens a ".dat" model file (DeepModelFile) with the inference engine that
/// `impl` selects: Default runs on OpenCV's own CPU back end, Secondary on the
/// back end OpenCV chooses. Every failure throws an exception derived from
/// std::exception whose what() says what went wrong: an unreadable or
/// oversized file, a malformed header, a network the engine rejects, an output
/// the network does not have, an unknown implementation.
VISIONFRAMEWORK_EXPORT std::unique_ptr<IDeepNeuralModel> CreateDeepModel(const ioPath& path, DeepModelImpl impl);

} // namespace Orvane::Proc::Neural
