#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new implode for SettingsEffectImplode: pinches the picture toward its
/// centre (mode 0) or bulges it outward (other modes) inside the ellipse
/// inscribed in the frame, through the remapping effect.
boost::intrusive_ptr<IOneInputEffectVideo> ImplodeCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
