#pragma once

#include "ParamCore/Point.h"

#include <vector>

namespace Orvane::Proc {

/// The request and memory of a point segmentation: the points the user
/// clicked inside and outside the object, and the mask the previous run
/// returned, which the next run refines. A plain value without a class id;
/// clearing the mask and the points starts a new selection.
struct SettingsEffectPointSegmentation
{
    using Points = std::vector<Geometry::Point<int>>;

    /// The model's output of the previous run, at the model's resolution, row
    /// by row; empty before the first run.
    std::vector<float> mask;
    /// Clicks inside the object, in pixels of the frame the effect runs on, in
    /// click order.
    Points positivePoints;
    /// Clicks outside the object.
    Points negativePoints;
};

} // namespace Orvane::Proc
