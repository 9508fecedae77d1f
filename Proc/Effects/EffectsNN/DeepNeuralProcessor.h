#pragma once

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new neural processing effect for SettingsEffectDeepNeuralProcessor:
/// brings the frame to a size the model accepts (padding or resizing), runs
/// an inner predictor on it and replaces the frame with the prediction at the
/// frame's own size.
boost::intrusive_ptr<IOneInputEffectVideo> DeepNeuralProcessorCreator(const ICoreFactories* factories);

namespace NN {

/// The model input size the processor chooses for one dimension of a frame,
/// s pixels long, with the limit `limit` (positive): the limit for larger
/// frames, 64 for small ones, and otherwise 64 x floor(s / 64) + 32 (which
/// may be smaller than s). Never above the limit: where that rule would pass
/// it, the next smaller size of the same form is taken (3072 with the limit
/// 3072 gives 3040), and a limit below 64 is itself the size.
constexpr int64_t GetProcessingSize(int64_t size, int64_t limit)
{
    if (size > limit)
        return limit;
    if (size < 64)
        return limit < 64 ? limit : 64;
    const int64_t processing = (size & ~int64_t(31)) | 32;
    return processing > limit ? processing - 64 : processing;
}

} // namespace NN

} // namespace Orvane::Proc
