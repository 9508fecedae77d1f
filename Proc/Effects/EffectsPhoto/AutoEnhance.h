#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new auto enhance for SettingsEffectAutoEnhance: local contrast, masked gamma
/// mixes and automatic colour balance in one step, mixed with the input below
/// full intensity.
boost::intrusive_ptr<IOneInputEffectVideo> AutoEnhanceCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
