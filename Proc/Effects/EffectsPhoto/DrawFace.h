#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new landmark drawing for SettingsEffectDrawFace: paints every face's
/// outline, eyebrows, nose lines, eye contours, pupils (when both are
/// present), lip lines and rectangle onto the frame, each group in its colour,
/// through the contour drawer. Without faces in the settings, the face
/// detector finds them on the first frame; none found fails with
/// Proc::EffectException "Faces not found!".
boost::intrusive_ptr<IOneInputEffectVideo> DrawFaceCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
