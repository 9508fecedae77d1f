#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new tilt-shift for SettingsEffectTiltShift: the photo stays sharp in
/// the shape's foreground and is replaced by a smart-blurred copy outside,
/// with the shape's fall-off between.
boost::intrusive_ptr<IOneInputEffectVideo> TiltShiftCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
