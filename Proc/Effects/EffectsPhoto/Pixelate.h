#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new pixelate for SettingsEffectPixelate: the photo reduced by a factor
/// that grows with the strength (to a smaller side of 32 pixels at 100) and
/// enlarged back to its size, with the settings' two resize methods.
boost::intrusive_ptr<IOneInputEffectVideo> PixelateCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
