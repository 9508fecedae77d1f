#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// Contour drawing (SettingsEffectDrawContours): draws the settings' closed
/// outlines (all, or the one of the contour index) into the frame, moved by
/// the offset, in the colour (a grey frame takes its luma), filled for a
/// negative thickness. Line type 1 draws 8-connected lines, 2 4-connected
/// ones and 3 antialiased ones (a filled outline gets an antialiased edge).
/// Empty outlines draw nothing; a contour index past the list fails with
/// Proc::EffectException.
boost::intrusive_ptr<IOneInputEffectVideo> CreateDrawContoursEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
