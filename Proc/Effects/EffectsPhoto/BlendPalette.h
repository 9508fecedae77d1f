#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class ITwoInputEffectVideo;

/// A new palette blend for SettingsEffectBlendPalette: the second frame's
/// bytes index the palette, and the coloured picture is laid over the first
/// frame at the settings' position, each colour under its own alpha times
/// the global alpha. Packed RGB frames of three or four bytes a pixel.
boost::intrusive_ptr<ITwoInputEffectVideo> BlendPaletteCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
