#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// Contour finding (SettingsEffectFindContours): traces the outlines of the
/// regions of a one-byte mask (PIX_FMT_GRAY8) whose bytes are among the
/// settings' values, outer outlines and the outlines of holes alike, and
/// writes them into its own settings (GetSettingsBase), with the nesting when
/// asked for: per outline the next and previous outline of its level, its
/// first hole and its enclosing outline, -1 where there is none. Outer
/// outlines run so that the sum of (y_a + y_b)(x_b - x_a) over their edges is
/// positive, holes the other way. The approximation values are OpenCV's chain
/// approximations 1 to 4. The frame is not changed; a frame of another format,
/// or another approximation, fails with Proc::EffectException.
boost::intrusive_ptr<IOneInputEffectVideo> CreateFindContoursEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
