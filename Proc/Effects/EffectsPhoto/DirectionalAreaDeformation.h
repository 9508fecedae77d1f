#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new push-warp for SettingsEffectDirectionalAreaDeformation, the
/// reshape brush: each stroke adds its push to a displacement field kept
/// between calls, and the area under the brush is redrawn from a copy of the
/// first frame through the field, so that strokes add up without warping
/// warped pixels again. One effect serves one image: a frame of the same
/// size is taken for the same image.
boost::intrusive_ptr<IOneInputEffectVideo> DirectionalAreaDeformationCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
