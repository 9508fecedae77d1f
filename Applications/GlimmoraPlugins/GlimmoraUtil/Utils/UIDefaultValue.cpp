#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UIDefaultValue.h"

#include <limits>

namespace Orvane::Glimmora::UIDefaultValue {

const double ZValue::Default = 0.0;
const double ZValue::RotateItem = -1.0;
const double ZValue::ForegroundItem = 1.0;
const double ZValue::AxisItem = 5.0;
const double ZValue::FigureButtonItem = 6.0;
const double ZValue::GreyAreaOverlay = 7.0;
const double ZValue::BorderDash = 8.0;
const double ZValue::PathItem = 9.0;
const double ZValue::PointButtonItem = std::numeric_limits<double>::max();
const double ZValue::OriginalImage = std::numeric_limits<double>::max();

} // namespace Orvane::Glimmora::UIDefaultValue
