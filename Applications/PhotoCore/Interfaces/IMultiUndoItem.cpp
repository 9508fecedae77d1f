#include "Applications/PhotoCore/Interfaces/IMultiUndoItem.h"

namespace Orvane::PhotoCore {

IMultiUndoItem::~IMultiUndoItem() = default;

} // namespace Orvane::PhotoCore
