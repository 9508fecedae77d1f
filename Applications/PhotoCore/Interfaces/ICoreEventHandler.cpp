#include "Applications/PhotoCore/Interfaces/ICoreEventHandler.h"

namespace Orvane::PhotoCore {

ICoreEventHandler::~ICoreEventHandler() = default;

} // namespace Orvane::PhotoCore
