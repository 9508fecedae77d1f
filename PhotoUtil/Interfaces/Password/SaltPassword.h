#pragma once

#include "GlimmoraPhotoUtilIntExport.h"

#include <string>

namespace Orvane::PhotoUtil {

/// The password of the editor's project archives for a product id: the decimal
/// CRC-32 of the library's salt, the product id, and the same decimal text
/// again. Derived anew on every call; stored nowhere.
GLIMMORAPHOTOUTILINT_EXPORT std::string SaltPassword(const std::string& productId);

} // namespace Orvane::PhotoUtil
