#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new horizon aligner for SettingsEffectDeepAligner: when the photo shows
/// a horizon, it is turned level by the tilt the aligner task measures, cut
/// to the largest upright rectangle inside the turned picture.
boost::intrusive_ptr<IOneInputEffectVideo> DeepAlignerCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
