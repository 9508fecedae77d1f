#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class ITwoInputEffectVideo;

/// Composition of two frames of one size (SettingsEffectCompose). Operator 8
/// is a colour burn of the first frame by the second: each colour sample a
/// of the first and b of the second give 255 - (255 - a) x 255 / b, at least
/// 0 (b = 0 burns to black, unless a is white). The result is a new frame in
/// the first frame's format with its alpha; the second is brought to that
/// format first. Other operators, and frames of different sizes, throw
/// Proc::EffectException.
boost::intrusive_ptr<ITwoInputEffectVideo> CreateComposeEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
