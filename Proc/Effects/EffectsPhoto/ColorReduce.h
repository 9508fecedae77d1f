#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new colour reduction for SettingsEffectColorReduce: pixels in which the chosen
/// component dominates become a grey of the other two, tinted like the
/// frame's darkest pixel.
boost::intrusive_ptr<IOneInputEffectVideo> ColorReduceCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
