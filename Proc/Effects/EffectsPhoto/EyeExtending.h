#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new eye widening for SettingsEffectEyeExtending: fits an ellipse to each
/// eye contour and magnifies its inside, more from lid to lid than from corner
/// to corner, falling back to the unchanged picture at three times its size;
/// the strength scales it from no change (0). Only the rectangles around the
/// eyes are remapped and pasted back.
boost::intrusive_ptr<IOneInputEffectVideo> EyeExtendingCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
