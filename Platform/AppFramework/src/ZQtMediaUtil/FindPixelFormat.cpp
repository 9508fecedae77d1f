#include "ZQtMediaUtil/FindPixelFormat.h"

#include "ParamCore/PixFmt.h"

#include <QtGlobal>

#include <array>
#include <utility>

namespace Orvane::Util {

namespace {

typedef std::pair<QImage::Format, PixFmt> FormatPair;

// One table serves both directions. The reverse lookup takes the first row of
// a pixel format, so the row with an alpha channel comes first.
// Qt's 32-bit ARGB/RGB formats are native-endian words; only on a
// little-endian machine are their bytes B, G, R, A.
constexpr std::array<FormatPair, 7> FORMAT_TABLE{{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    {QImage::Format_ARGB32, PIX_FMT_BGRA},
    {QImage::Format_RGB32, PIX_FMT_BGRA},
#else
    {QImage::Format_Invalid, PIX_FMT_NONE},
    {QImage::Format_Invalid, PIX_FMT_NONE},
#endif
    {QImage::Format_RGBA8888, PIX_FMT_RGBA},
    {QImage::Format_RGBX8888, PIX_FMT_RGBA},
    {QImage::Format_RGB888, PIX_FMT_RGB24},
    {QImage::Format_BGR888, PIX_FMT_BGR24},
    {QImage::Format_Grayscale8, PIX_FMT_GRAY8},
}};

} // namespace

int FindPixelFormat(QImage::Format format)
{
    if (format == QImage::Format_Invalid)
        return -1;
    for (const FormatPair& row : FORMAT_TABLE) {
        if (row.first == format)
            return row.second;
    }
    return -1;
}

QImage::Format FindImageFormat(int pixFmt)
{
    if (pixFmt == PIX_FMT_NONE)
        return QImage::Format_Invalid;
    for (const FormatPair& row : FORMAT_TABLE) {
        if (row.second == pixFmt)
            return row.first;
    }
    return QImage::Format_Invalid;
}

} // namespace Orvane::Util
