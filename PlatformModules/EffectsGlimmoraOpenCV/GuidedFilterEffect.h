#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class ITwoInputEffectVideo;

/// The guided filter (SettingsEffectGuidedFilter, He, Sun and Tang) in its
/// box-filter form: each channel of the first frame is smoothed where the
/// second frame, the guide (seen in grey), is flat and kept sharp along the
/// guide's edges; radius is the box's half side, epsilon the regularisation
/// on values of 0 ... 1. The result replaces the first frame in its own
/// format and depth (depth -1; other depths are refused); the guide must
/// have the first frame's size. Proc::EffectException otherwise.
boost::intrusive_ptr<ITwoInputEffectVideo> CreateGuidedFilterEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
