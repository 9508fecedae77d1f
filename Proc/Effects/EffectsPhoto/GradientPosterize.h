#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new gradient posterize for SettingsEffectGradientPosterize: a palette
/// posterization of the settings' number of colours groups the pixels, each
/// group takes the mean chroma of its samples, and every pixel keeps its own
/// luma. The result stays in the planar YUV format it was worked in.
boost::intrusive_ptr<IOneInputEffectVideo> GradientPosterizeCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
