#pragma once

#include <array>
#include <cstdint>

namespace Orvane::PhotoCore {

/// How an effects preview is fitted to its target size.
struct PreviewOptions
{
    /// 1: centre-crop the source to the target size before the effects run;
    /// 2: centre-crop the result; else no crop.
    int cropMode = 0;
    /// 1: fit the result into the target size and fill the rest with
    /// padColor; else the result keeps its size.
    int padMode = 0;
    /// In the order the resizer takes it; the fourth byte is the alpha, 255
    /// opaque.
    std::array<uint8_t, 4> padColor{{0, 0, 0, 255}};
    /// Apply the effects only inside the selection.
    bool withSelection = false;
};

} // namespace Orvane::PhotoCore
