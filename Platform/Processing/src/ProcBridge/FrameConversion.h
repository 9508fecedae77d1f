#pragma once

#include "ProcBridge/IDataVideo.h"

#include <array>
#include <vector>

namespace Orvane::Proc::FrameConversion {

/// A new frame of `target` with the picture of `source` (time, duration and
/// pixel aspect kept). Dropping an alpha channel lays the picture over
/// `padColor` (red, green, blue); with keepAlpha false a target with alpha is
/// made opaque. Luma and chroma are BT.601, limited range except in the
/// full-range ("J") formats; subsampled chroma is the average of its block.
/// Grey uses the 0.299/0.587/0.114 weights. A PAL8 target keeps up to 256
/// colours exactly (alpha included) and quantises richer pictures to a fixed
/// palette. Packed RGB-family layouts (the three- and four-byte ones, the
/// padded X formats among them) move into each other byte by byte without a
/// detour; a padding byte is written as 255. Throws Proc::EffectException
/// for an unknown format.
boost::intrusive_ptr<IDataVideo> Convert(const boost::intrusive_ptr<const IDataVideo>& source, PixFmt target,
                                         const std::array<uint8_t, 3>& padColor, bool keepAlpha);

/// The format of `formats` a frame of `source` converts to: the source itself
/// when listed; else the listed format that gives up least, in this order of
/// weight: a colour picture's colours (a grey target), the alpha (a target
/// whose alpha does not match), chroma resolution (more subsampling than the
/// source's); the first listed among equals. PIX_FMT_NONE for an empty list.
PixFmt ChooseTarget(PixFmt source, const std::vector<PixFmt>& formats);

} // namespace Orvane::Proc::FrameConversion
