#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new frame maker for SettingsEffectCreateVideo: the input is replaced by a frame
/// of the settings' size filled with their colour.
boost::intrusive_ptr<IOneInputEffectVideo> CreateVideoCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
