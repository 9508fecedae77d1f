#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndoBase.h"

namespace Orvane::PhotoCore {

IPhotoCoreUndoBase::IPhotoCoreUndoBase() = default;
IPhotoCoreUndoBase::IPhotoCoreUndoBase(const IPhotoCoreUndoBase& other) = default;
IPhotoCoreUndoBase& IPhotoCoreUndoBase::operator=(const IPhotoCoreUndoBase& other) = default;
IPhotoCoreUndoBase::~IPhotoCoreUndoBase() = default;

} // namespace Orvane::PhotoCore
