#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IVarInputEffectVideo;

/// A new background removal for SettingsEffectRemoveBackground. Given the
/// image, an object mask (one byte a pixel, non-zero the object) and a
/// background image or an empty pointer, it returns the image cropped to the
/// mask's bounding box in BGRA, whose alpha is the mask: eroded (negative
/// Morph) or dilated (positive Morph) |Morph| times inside the box measured
/// before, limited by the image's own alpha, softened over Smooth
/// steps (negative values act as 0) and, with a background and AdaptValue,
/// with AdaptValue percent of the object's colours brought towards the part
/// of the background where it will stand. Fewer than two inputs throw
/// std::logic_error "invalid data count"; a mask without any object pixel
/// throws Proc::EffectException "Mask is empty".
boost::intrusive_ptr<IVarInputEffectVideo> RemoveBackgroundCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
