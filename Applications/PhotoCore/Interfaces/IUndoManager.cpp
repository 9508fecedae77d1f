#include "Applications/PhotoCore/Interfaces/IUndoManager.h"

namespace Orvane::PhotoCore {

IUndoManager::IUndoManager() = default;
IUndoManager::IUndoManager(const IUndoManager& other) = default;
IUndoManager& IUndoManager::operator=(const IUndoManager& other) = default;
IUndoManager::~IUndoManager() = default;

} // namespace Orvane::PhotoCore
