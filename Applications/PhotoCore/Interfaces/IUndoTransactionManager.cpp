#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"

namespace Orvane::PhotoCore {

IUndoTransactionManager::~IUndoTransactionManager() = default;

} // namespace Orvane::PhotoCore
