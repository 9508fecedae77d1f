#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new shape mask for SettingsEffectShapeMask: replaces the frame by a
/// GRAY8 mask of its size, foreground inside the shape, background outside,
/// with a Hermite fall-off between; drawn at reduced resolution for frames
/// whose smaller side is 512 or more, and enlarged.
boost::intrusive_ptr<IOneInputEffectVideo> ShapeMaskCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
