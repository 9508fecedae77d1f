#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new super-resolutor for SettingsEffectDeepSuperResolutor: the neural
/// module's processor with the super-resolution model.
boost::intrusive_ptr<IOneInputEffectVideo> DeepSuperResolutorCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
