#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new pencil sketch for SettingsEffectSketch: a stroke texture drawn on a
/// black canvas of at most 512 x 512 pixels (noise, motion blur, charcoal),
/// repeated to the photo's size, and the grey photo burnt by it.
boost::intrusive_ptr<IOneInputEffectVideo> SketchCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
