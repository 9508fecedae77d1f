#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PrivacyUtils.h"

namespace Orvane::Glimmora {

PrivacyUtils::AccessStatus PrivacyUtils::IsPrivacyAccessGranted(PrivacyType)
{
    return GRANTED;
}

bool PrivacyUtils::RequestPrivacyAccess(PrivacyType)
{
    return false;
}

} // namespace Orvane::Glimmora
