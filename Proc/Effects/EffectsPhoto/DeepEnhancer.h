#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new enhancer for SettingsEffectDeepEnhancer: dark photos go through the
/// enhancement model, hazy bright ones through the dehazing model, other
/// bright ones are enhanced on a copy that is blended over the photo, more
/// faintly the brighter the photo is.
boost::intrusive_ptr<IOneInputEffectVideo> DeepEnhancerCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
