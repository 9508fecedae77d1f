#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// Flood fill (SettingsEffectFloodFill): paints, in the frame, the region
/// connected to the seed (4- or 8-connected) whose pixels lie within the
/// lower and upper tolerances of the seed's value, in the colour (a grey frame
/// takes its luma). With mask-only the frame is left alone and replaced by a
/// one-byte mask of its size, 255 in the region and 0 elsewhere. A seed
/// outside the frame (the default seed is (-1, -1)) fills nothing.
boost::intrusive_ptr<IOneInputEffectVideo> CreateFloodFillEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
