#include "Applications/PhotoCore/Interfaces/IDrawableItemHandler.h"

namespace Orvane::PhotoCore {

IDrawableItemHandler::~IDrawableItemHandler() = default;

} // namespace Orvane::PhotoCore
