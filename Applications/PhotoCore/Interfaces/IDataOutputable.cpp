#include "Applications/PhotoCore/Interfaces/IDataOutputable.h"

namespace Orvane::PhotoCore {

IDataOutputable::~IDataOutputable() = default;

} // namespace Orvane::PhotoCore
