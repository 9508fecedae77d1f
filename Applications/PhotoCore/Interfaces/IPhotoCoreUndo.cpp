#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"

namespace Orvane::PhotoCore {

IPhotoCoreUndo::IPhotoCoreUndo() = default;
IPhotoCoreUndo::IPhotoCoreUndo(const IPhotoCoreUndo& other) = default;
IPhotoCoreUndo& IPhotoCoreUndo::operator=(const IPhotoCoreUndo& other) = default;
IPhotoCoreUndo::~IPhotoCoreUndo() = default;

} // namespace Orvane::PhotoCore
