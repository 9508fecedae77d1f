#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class ITwoInputEffectVideo;

/// A new local luma reduction for SettingsEffectReduceLocalLuma: inside the
/// settings' rectangle and weighted by the mask (the second frame, one byte
/// a pixel, 255 full effect), the luma near the rectangle's peak is lowered
/// by up to 20 levels, the chroma drawn to the rectangle's mean and a
/// slightly blurred luma mixed in. The result stays in the planar YUV or grey
/// format it was worked in.
boost::intrusive_ptr<ITwoInputEffectVideo> ReduceLocalLumaCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
