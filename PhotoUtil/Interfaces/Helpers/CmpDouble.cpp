#include "PhotoUtil/Interfaces/Helpers/CmpDouble.h"

#include <cmath>

namespace Orvane::PhotoUtil {

bool CmpDouble(double a, double b, double tolerance)
{
    return std::fabs(a - b) < tolerance;
}

} // namespace Orvane::PhotoUtil
