#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawerCopyPaste.h"

namespace Orvane::PhotoCore {

IPhotoCoreDrawerCopyPaste::~IPhotoCoreDrawerCopyPaste() = default;

} // namespace Orvane::PhotoCore
