#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawerContour.h"

namespace Orvane::PhotoCore {

IPhotoCoreDrawerContour::~IPhotoCoreDrawerContour() = default;

} // namespace Orvane::PhotoCore
