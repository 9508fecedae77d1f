#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// Oil paint (SettingsEffectOilPaint) by Magick++: each pixel takes the most
/// frequent colour of the neighbourhood of the settings' radius, into a new
/// frame of the input's format and size. Grey, RGB and RGBA frames are
/// painted as they are (alpha kept), others through RGB or RGBA. A radius
/// below 1 leaves the frame.
boost::intrusive_ptr<IOneInputEffectVideo> CreateOilPaintEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
