#pragma once

#include "ProcBridge/IDataVideo.h"

#include <array>
#include <vector>

namespace Orvane::Proc::Details {

/// Adds the counts of channels 0, 1 and 2 of a frame (bytes of packed RGB24,
/// planes of planar YUV 4:2:0 or 4:4:4) to tables 0, 1 and 2: every sample
/// when width + height is below 1000, else a 100 x 100 grid of each plane.
/// Any other format throws Proc::EffectException "Unsupported pixel format".
void CountChannels(std::vector<std::array<double, 256>>& tables, const boost::intrusive_ptr<const IDataVideo>& frame);

} // namespace Orvane::Proc::Details
