#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new tiled restorer for SettingsEffectDeepRestorerEx: the neural
/// module's fragmentor with the restoration model on 256 x 256 grey tiles,
/// with the settings' overlap and crop.
boost::intrusive_ptr<IOneInputEffectVideo> DeepRestorerExCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
