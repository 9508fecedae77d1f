#include "Applications/PhotoCore/Interfaces/IDrawerEventHandler.h"

namespace Orvane::PhotoCore {

IDrawerEventHandler::~IDrawerEventHandler() = default;

} // namespace Orvane::PhotoCore
