#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new tone adjuster for SettingsEffectDeepAdjuster: it works out
/// brightness, contrast, vibrance, exposure, shadows and highlights for the
/// photo, weakens them when a quality score says they made it worse, and
/// leaves them in its settings; the photo itself is not changed.
boost::intrusive_ptr<IOneInputEffectVideo> DeepAdjusterCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
