#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/IPreviewRequester.h"

namespace Orvane::PhotoUtil {

IPreviewRequester::~IPreviewRequester() = default;

} // namespace Orvane::PhotoUtil
