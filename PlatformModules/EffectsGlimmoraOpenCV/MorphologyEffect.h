#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// Morphology (SettingsEffectMorphology): erosion, dilation, opening or
/// closing, repeated the settings' number of times with a rectangle, cross
/// or ellipse of the kernel size (at least 1), every channel alike, into a new
/// frame of the input's format. Openings and closings keep shapes in place
/// also with an even kernel size. Packed formats are worked on as they are,
/// others through a packed format.
boost::intrusive_ptr<IOneInputEffectVideo> CreateMorphologyEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
