#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new oil paint for SettingsEffectOilPaint: the painting of the module
/// that paints in oil, on a copy halved until its smaller side is at most
/// 2048 pixels, and enlarged back to the photo's size.
boost::intrusive_ptr<IOneInputEffectVideo> OilPaintCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
