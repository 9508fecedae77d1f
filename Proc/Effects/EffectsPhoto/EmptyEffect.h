#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new empty effect for SettingsEffectEmpty: every frame passes unchanged.
boost::intrusive_ptr<IOneInputEffectVideo> EmptyCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
