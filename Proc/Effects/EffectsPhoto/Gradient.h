#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new gradient map for SettingsEffectGradient: each pixel keeps its brightness and
/// takes its colour from the stops, by its grey level.
boost::intrusive_ptr<IOneInputEffectVideo> GradientCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
