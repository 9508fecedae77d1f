#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new tint and temperature effect for SettingsEffectTintTemperature: red and blue
/// move against each other by the temperature, green by the tint; every pixel
/// keeps its brightness.
boost::intrusive_ptr<IOneInputEffectVideo> TintTemperatureCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
