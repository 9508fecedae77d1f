#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new glare removal for SettingsEffectAutoGlareRemove: within the face of
/// the settings, the pixels much brighter than the face's mean are repainted
/// from their surroundings and mixed half and half into the photo, in place.
/// Packed formats of three or four bytes a pixel.
boost::intrusive_ptr<IOneInputEffectVideo> AutoGlareRemoveCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
