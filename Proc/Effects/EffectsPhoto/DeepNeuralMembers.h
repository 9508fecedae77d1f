#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// The neural effects that hand the frame to the neural-network module's
/// processor (or fragmentor) configured with their model: the colorizer
/// (model 2, grey in, colour out), the denoiser (model 6, then the deblurring
/// model 5 on its result), the image enhancer (model 24), the restorer of
/// whole frames (model 15), the restorer in tiles (model 14, 256 x 256 grey
/// tiles) and the super-resolutor (model 16).
boost::intrusive_ptr<IOneInputEffectVideo> DeepColorizerCreator(const ICoreFactories* factories);
boost::intrusive_ptr<IOneInputEffectVideo> DeepDenoiserCreator(const ICoreFactories* factories);
boost::intrusive_ptr<IOneInputEffectVideo> DeepImageEnhancerCreator(const ICoreFactories* factories);
boost::intrusive_ptr<IOneInputEffectVideo> DeepRestorerCreator(const ICoreFactories* factories);
boost::intrusive_ptr<IOneInputEffectVideo> DeepRestorerExCreator(const ICoreFactories* factories);
boost::intrusive_ptr<IOneInputEffectVideo> DeepSuperResolutorCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
