#pragma once

#include "ParamCore/PixFmt.h"

#include <cstdint>

namespace Orvane::Proc::Details {

/// The packed formats of one byte per component that the colour tables work
/// on: three or four bytes per pixel, green always at byte 1, red and blue
/// at bytes 0 and 2 in the order the format says. A fourth byte is no colour
/// component.
struct PackedRgbFormat
{
    PixFmt format;
    uint32_t bytesPerPixel;
    bool blueFirst;
};

/// The row of a format, or null for a format outside the family.
inline const PackedRgbFormat* FindPackedRgbFormat(PixFmt format)
{
    static constexpr PackedRgbFormat formats[] = {
        {PIX_FMT_RGB24, 3, false}, {PIX_FMT_BGR24, 3, true}, {PIX_FMT_RGBA, 4, false},
        {PIX_FMT_BGRA, 4, true},   {PIX_FMT_RGB0, 4, false}, {PIX_FMT_BGR0, 4, true},
    };
    for (const PackedRgbFormat& row : formats) {
        if (row.format == format)
            return &row;
    }
    return nullptr;
}

} // namespace Orvane::Proc::Details
