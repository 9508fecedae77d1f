#pragma once

#include "XylFoundationExport.h"

#include "XylFilesystem/ioPath.h"

#include <string>

namespace Orvane::Core {

/// The user's temporary folder of the product: the system's temporary folder
/// (TMPDIR, else /tmp) and the product id. Not created here.
XYLFOUNDATION_EXPORT ioPath GetProductTemporaryFilesDir(const std::string& productId);

} // namespace Orvane::Core
