#include "GlimmoraDeepNeuralModel/PrepareTensor.h"

#include <stdexcept>
#include <string>

namespace Orvane::Proc::Neural {

std::vector<float> PrepareTensor(const ImageTensorFormat& format, const IDeepNeuralModel::Plane& plane)
{
    const int width = format.width;
    const int height = format.height;
    const int channels = format.channels;
    if (width <= 0 || height <= 0 || (channels != 1 && channels != 3)
        || int64_t(width) * height * channels > (int64_t(1) << 31))
        throw std::invalid_argument("PrepareTensor: no tensor of " + std::to_string(width) + "x"
                                    + std::to_string(height) + "x" + std::to_string(channels));
    if (plane.data == nullptr || plane.lineSize < width * channels)
        throw std::invalid_argument("PrepareTensor: the plane does not hold rows of " + std::to_string(width)
                                    + " pixels");

    const bool swap = channels == 3 && format.swapRedBlue;
    const float factor = format.normalize ? 1.0f / 255.0f : 1.0f;
    const size_t planeSize = size_t(width) * size_t(height);
    std::vector<float> tensor(planeSize * size_t(channels));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = plane.data + int64_t(y) * plane.lineSize;
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                const int target = swap ? 2 - c : c;
                tensor[size_t(target) * planeSize + size_t(y) * size_t(width) + size_t(x)] =
                    static_cast<float>(row[x * channels + c]) * factor;
            }
        }
    }
    return tensor;
}

} // namespace Orvane::Proc::Neural
