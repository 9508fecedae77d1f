#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawerPainter.h"

namespace Orvane::PhotoCore {

IPhotoCoreDrawerPainter::~IPhotoCoreDrawerPainter() = default;

} // namespace Orvane::PhotoCore
