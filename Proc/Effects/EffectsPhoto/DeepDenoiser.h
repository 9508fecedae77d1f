#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new denoiser for SettingsEffectDeepDenoiser: the neural module's
/// processor with the denoising model, then one with the deblurring model on
/// its result.
boost::intrusive_ptr<IOneInputEffectVideo> DeepDenoiserCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
