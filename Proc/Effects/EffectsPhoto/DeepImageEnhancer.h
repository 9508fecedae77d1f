#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new image enhancer for SettingsEffectDeepImageEnhancer: the neural
/// module's processor with the image-enhancement model, at any size.
boost::intrusive_ptr<IOneInputEffectVideo> DeepImageEnhancerCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
