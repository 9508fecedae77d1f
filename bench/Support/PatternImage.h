#pragma once

#include <QImage>

namespace Orvane::Bench {

/// An opaque picture whose every pixel differs from its neighbours, so that
/// no resize or copy can take a shortcut over flat areas.
inline QImage PatternImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgba(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF, 255);
    }
    return image;
}

} // namespace Orvane::Bench
