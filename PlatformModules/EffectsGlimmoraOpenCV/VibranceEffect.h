#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// Vibrance (SettingsEffectVibrance): the saturation of each pixel scaled by
/// 1 + strength / 100 times how unsaturated it is, so dull colours gain most
/// and saturated ones keep theirs; negative strengths mute. Works in packed
/// RGB, into a new frame; greys stay grey.
boost::intrusive_ptr<IOneInputEffectVideo> CreateVibranceEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
