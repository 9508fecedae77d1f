#pragma once

#include "GlimmoraPhotoUtilIntExport.h"

namespace Orvane::PhotoUtil {

/// True when |a - b| is strictly less than the tolerance: a difference equal to
/// the tolerance, a tolerance of zero and a NaN anywhere never compare equal.
GLIMMORAPHOTOUTILINT_EXPORT bool CmpDouble(double a, double b, double tolerance);

} // namespace Orvane::PhotoUtil
