#include "Applications/PhotoCore/Interfaces/IPhotoCorePainter.h"

namespace Orvane::PhotoCore {

IPhotoCorePainter::~IPhotoCorePainter() = default;

} // namespace Orvane::PhotoCore
