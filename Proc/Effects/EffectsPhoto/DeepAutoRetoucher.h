#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new face retoucher for SettingsEffectDeepAutoRetoucher: each face of the
/// settings is cut out with a margin, run through the retouch model and put
/// back opaquely where it came from; the photo leaves in packed BGR.
boost::intrusive_ptr<IOneInputEffectVideo> DeepAutoRetoucherCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
