#pragma once

#include "GlimmoraUtilExport.h"

namespace Orvane::Glimmora::UIDefaultValue {

/// The stacking order of the items the editor lays over the canvas. Outlines
/// and borders sit above the grey veil so that they stay readable on it, and
/// the point buttons and the original-image item above everything else.
struct GLIMMORAUTIL_EXPORT ZValue
{
    static const double Default;
    static const double RotateItem;
    static const double ForegroundItem;
    static const double AxisItem;
    static const double FigureButtonItem;
    static const double GreyAreaOverlay;
    static const double BorderDash;
    static const double PathItem;
    static const double PointButtonItem;
    static const double OriginalImage;
};

} // namespace Orvane::Glimmora::UIDefaultValue
