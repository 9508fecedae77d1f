#include "Applications/PhotoCore/Interfaces/ISavable.h"

namespace Orvane::PhotoCore {

ISavable::~ISavable() = default;

} // namespace Orvane::PhotoCore
