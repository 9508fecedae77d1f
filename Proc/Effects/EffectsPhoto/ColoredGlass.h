#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new coloured glass for SettingsEffectColoredGlass: every byte of every
/// pixel, alpha included, mixed with the colour's byte at the opacity; the
/// result stays in the packed format it was worked in.
boost::intrusive_ptr<IOneInputEffectVideo> ColoredGlassCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
