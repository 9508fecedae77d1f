#pragma once

#include "AppFrameworkExport.h"

#include <QImage>

namespace Orvane::Util {

/// The processing framework's pixel format (a PixFmt number) whose bytes are
/// laid out exactly like a row of a QImage of `format`, so that rows can be
/// copied unchanged; -1 when the framework has no such format (premultiplied,
/// 16-bit and sub-byte formats, Indexed8 whose palette a plain row copy would
/// lose).
APPFRAMEWORK_EXPORT int FindPixelFormat(QImage::Format format);

/// The reverse: the QImage format that holds rows of the framework's pixel
/// format `pixFmt` unchanged; QImage::Format_Invalid when there is none. Where
/// several image formats share one pixel format, the one with an alpha channel
/// is given.
APPFRAMEWORK_EXPORT QImage::Format FindImageFormat(int pixFmt);

} // namespace Orvane::Util
