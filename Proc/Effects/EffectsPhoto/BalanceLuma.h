#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new luma balance for SettingsEffectBalanceLuma: shadows, highlights, exposure
/// and automatic contrast as one table over the luma plane; chroma and alpha
/// pass unchanged.
boost::intrusive_ptr<IOneInputEffectVideo> BalanceLumaCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
