#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new white balance for SettingsEffectWhiteBalance: each component goes through
/// its own curve so that the picked colour becomes the grey of its average level,
/// black stays black and full intensity stays full.
boost::intrusive_ptr<IOneInputEffectVideo> WhiteBalanceCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
