#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new luma upscaler for SettingsEffectDeepLumaUpscaler: the photo in
/// planar YUV 4:4:4, its luma plane alone through the neural module's
/// processor with the luma model, and the result's luma back in its place;
/// the chroma planes stay as they were.
boost::intrusive_ptr<IOneInputEffectVideo> DeepLumaUpscalerCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
