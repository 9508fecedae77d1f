#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new automatic colour balance for SettingsEffectColorBalanceAuto: white balance,
/// light balance and exposure from the photo's own histograms, folded into one
/// table per component.
boost::intrusive_ptr<IOneInputEffectVideo> ColorBalanceAutoCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
