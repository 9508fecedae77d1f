#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new radial blur for SettingsEffectBlurRadial: a zoom blur towards the
/// settings' centre (turning around it with an angle), or a straight motion
/// blur along the angle; worked out on a copy of at most 512 x 512 pixels and
/// enlarged back to the photo's size.
boost::intrusive_ptr<IOneInputEffectVideo> BlurRadialCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
