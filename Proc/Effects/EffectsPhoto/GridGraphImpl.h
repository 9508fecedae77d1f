#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class ITwoInputEffectVideo;

namespace GridGraph {

/// The segmentation's grid graph cut (SettingsEffectSegmentation, not
/// registered: the segmentation makes and owns it). The first frame, the
/// image, is replaced by a one-byte mask: Background where the pixel ends on
/// the sink side of a minimum cut, Foreground elsewhere. Pixels of the second
/// frame, the hint, marked Foreground are tied to the source and those marked
/// Background to the sink; neighbours are tied by a weight that falls
/// quickly with their colour difference (grey for formats without packed
/// colour). A hint of another size than the image is refused; no hint means
/// no marks. A stop request leaves the image as it was.
boost::intrusive_ptr<ITwoInputEffectVideo> MakeGridGraphImpl(const ICoreFactories* factories);

} // namespace GridGraph

} // namespace Orvane::Proc
