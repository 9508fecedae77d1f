#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new vignette for SettingsEffectVignette: a layer of the settings'
/// colour blended over the photo through the shape mask.
boost::intrusive_ptr<IOneInputEffectVideo> VignetteCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
