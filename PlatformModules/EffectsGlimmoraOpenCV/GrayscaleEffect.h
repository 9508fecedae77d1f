#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// Grey conversion (SettingsEffectGrayscale) into a new one-plane grey frame
/// (PIX_FMT_GRAY8), whatever the input's format: the luminosity (BT.601
/// weights), the mean of the three channels, or the mean of the largest and
/// the smallest, truncated. Alpha is dropped.
boost::intrusive_ptr<IOneInputEffectVideo> CreateGrayscaleEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
