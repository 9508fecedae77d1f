#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new custom effect for SettingsEffectCustom: runs the settings' function on the
/// frame.
boost::intrusive_ptr<IOneInputEffectVideo> CustomCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
