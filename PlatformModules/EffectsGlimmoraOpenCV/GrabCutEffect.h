#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class ITwoInputEffectVideo;

/// The segmentation algorithms 1 and 3 (SettingsEffectSegmentation): a
/// GrabCut of the second frame, the image, started from the first frame's
/// labels (0 background, 1 object, 2 probable background, 3 probable object;
/// other values count as probable background). The first frame is written
/// in place: 255 for the object, 0 elsewhere. Frames of different sizes, or
/// labels without any probable pixel to decide, throw Proc::EffectException.
boost::intrusive_ptr<ITwoInputEffectVideo> CreateGrabCutEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
