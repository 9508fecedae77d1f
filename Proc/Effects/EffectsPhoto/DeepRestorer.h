#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new restorer for SettingsEffectDeepRestorer: the neural module's
/// processor with the whole-frame restoration model on the grey picture.
boost::intrusive_ptr<IOneInputEffectVideo> DeepRestorerCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
