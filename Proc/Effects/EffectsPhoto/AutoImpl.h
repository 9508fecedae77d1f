#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class ITwoInputEffectVideo;

namespace Auto {

/// The segmentation's automatic implementation (SettingsEffectSegmentation,
/// not registered: the segmentation makes and owns it). The segmentation
/// network's 320 x 320 map of object probabilities is scaled to the image
/// and thresholded: above 127 Foreground, else Background, in a one-byte
/// mask that replaces the image. The second frame is not read. A network
/// answer shorter than the map throws Neural::NeuralException.
boost::intrusive_ptr<ITwoInputEffectVideo> MakeAutoImpl(const ICoreFactories* factories);

} // namespace Auto

} // namespace Orvane::Proc
