#pragma once

#include <cstdint>

namespace Orvane::Proc::Neural {

/// The image tensor a model takes: its size, its channel count (1 or 3), and
/// how bytes become values, divided by 255 when `normalize` and with red and
/// blue changing places when `swapRedBlue`.
/// @code
/// ImageTensorFormat format{512, 512, 3};
/// format.normalize = true;
/// const std::vector<float> tensor = PrepareTensor(format, plane);
/// @endcode
struct ImageTensorFormat
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t channels = 0;
    bool normalize = false;
    bool swapRedBlue = false;
};

} // namespace Orvane::Proc::Neural
