#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// Split toning (SettingsEffectSplitToning): each pixel takes the chroma of
/// a tone mixed from the first colour (in the shadows) to the second (in the
/// highlights) by its own luma, and keeps its luma. Grey tones (the default
/// black and white) change nothing. Works in packed RGB, into a new frame.
boost::intrusive_ptr<IOneInputEffectVideo> CreateSplitToningEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
