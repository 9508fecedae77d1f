#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new colorizer for SettingsEffectDeepColorizer: the neural module's
/// processor with the colourisation model (grey in, colour out, any size).
boost::intrusive_ptr<IOneInputEffectVideo> DeepColorizerCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
