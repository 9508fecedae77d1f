#pragma once

#include <cstdint>

namespace Orvane::Proc::Neural {

/// Implementation of the neural-model runtime that opens and runs a model
/// file (CreateDeepModel). The values are fixed, as callers store them; what
/// each one selects is the runtime's.
enum class DeepModelImpl : int32_t
{
    Default = 0,
    Secondary = 1,
};

} // namespace Orvane::Proc::Neural
