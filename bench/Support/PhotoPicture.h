#pragma once

// A photograph-like picture for the benchmarks that encode or decode files:
// smooth gradients with noise, so that codecs work as hard as on a photo.
// Header only; each program compiles it.

#include <opencv2/core.hpp>

#include <cstdint>

namespace Orvane::Bench {

/// Blue, green and red; `shift` moves the red ramp, so that pictures of
/// different shifts make different files.
inline cv::Mat PhotoPicture(int width, int height, int shift = 0)
{
    cv::Mat image(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        cv::Vec3b* row = image.ptr<cv::Vec3b>(y);
        for (int x = 0; x < width; ++x)
            row[x] = cv::Vec3b(static_cast<uint8_t>(x * 255 / width), static_cast<uint8_t>(y * 255 / height),
                               static_cast<uint8_t>((x + y + shift) % 256));
    }
    cv::Mat noise(height, width, CV_8UC3);
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(12));
    cv::add(image, noise, image);
    return image;
}

} // namespace Orvane::Bench
