#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new chroma replacement for SettingsEffectReplaceChroma: the whole photo,
/// or only the pixels whose colour is near the base colour (through a smooth
/// similarity mask), takes the replacement colour, optionally keeping each
/// pixel's brightness.
boost::intrusive_ptr<IOneInputEffectVideo> ReplaceChromaCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
