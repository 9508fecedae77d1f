#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new black-and-white effect for SettingsEffectBlackWhite: grey levels at or
/// above the threshold take the white colour, the others the black one.
boost::intrusive_ptr<IOneInputEffectVideo> BlackWhiteCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
