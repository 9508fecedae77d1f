#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IWidgetNameAccessible.h"

namespace Orvane::Glimmora {

IWidgetNameAccessible::~IWidgetNameAccessible() = default;

} // namespace Orvane::Glimmora
