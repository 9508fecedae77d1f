#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new details enhancement for SettingsEffectDetailsEnhance: equalised and
/// darkened detail in the shadows and highlights, the photo itself in the
/// mid-tones.
boost::intrusive_ptr<IOneInputEffectVideo> DetailsEnhanceCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
