#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// Charcoal (SettingsEffectCharcoal): the strength of the picture's edges
/// (the gradient of its grey values), softened by a Gaussian of the settings'
/// radius and sigma, stretched to the whole range of a byte and inverted, so
/// that edges come out dark on white. The drawing is grey; it fills every
/// colour channel of a new frame in the input's format, whose alpha stays.
boost::intrusive_ptr<IOneInputEffectVideo> CreateCharcoalEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
