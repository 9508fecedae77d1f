#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new histogram picture for SettingsEffectHistogram: the photo is replaced by
/// bars of its first three channels' counts over a grey ramp (RGBA).
boost::intrusive_ptr<IOneInputEffectVideo> HistogramCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
