#pragma once

#include "EffectsGlimmoraIntExport.h"

#include "ConfBridge/FrameInfo.h"
#include "ParamCore/Point.h"

#include <vector>

namespace Orvane::Proc {

/// Turns the pixel-stepped outline of a mask region into a smooth outline with
/// few vertices: the outline is resampled into evenly spaced points, each point
/// is replaced by a Gaussian-weighted average of its neighbours (kernel
/// parameter level - 1), rounded back to pixels, and vertices on the straight
/// line through their neighbours are dropped.
///
/// An outline that touches the frame's border is cut at every border pixel and
/// each piece is smoothed as an open line, so runs along the border keep all
/// their pixels. Level 0 (or less) returns the outline unchanged, and so does
/// a line whose points all coincide.
EFFECTSGLIMMORAINT_EXPORT std::vector<Geometry::Point<int>>
SmoothContour(const std::vector<Geometry::Point<int>>& contour, const Conf::FrameInfo& frameInfo, int level,
              bool closed);

} // namespace Orvane::Proc
