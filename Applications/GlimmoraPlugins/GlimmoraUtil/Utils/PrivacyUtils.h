#pragma once

#include "GlimmoraUtilExport.h"

namespace Orvane::Glimmora {

/// Whether the operating system lets the program read what the user's
/// privacy settings guard, such as the pixels of the screen. Desktop Linux
/// guards none of these from the program itself.
/// @code
/// if (PrivacyUtils::IsPrivacyAccessGranted(PrivacyUtils::SCREEN_CAPTURE) != PrivacyUtils::GRANTED) {
///     PrivacyUtils::RequestPrivacyAccess(PrivacyUtils::SCREEN_CAPTURE);
///     return;
/// }
/// @endcode
class GLIMMORAUTIL_EXPORT PrivacyUtils
{
public:
    enum PrivacyType : int
    {
        SCREEN_CAPTURE = 0,
    };

    enum AccessStatus : int
    {
        GRANTED = 0,
    };

    PrivacyUtils() = delete;

    /// GRANTED for every type here.
    static AccessStatus IsPrivacyAccessGranted(PrivacyType type);
    /// Nothing to ask here: false for every type.
    static bool RequestPrivacyAccess(PrivacyType type);
};

} // namespace Orvane::Glimmora
