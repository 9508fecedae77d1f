#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new bi-colour toning for SettingsEffectBiColorToning: split toning with the two
/// colours, half mixed with the photo, then a fixed vibrance and brightness.
boost::intrusive_ptr<IOneInputEffectVideo> BiColorToningCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
