#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DragAndDrop/IDragAndDrop.h"

namespace Orvane::Glimmora {

IDragAndDrop::~IDragAndDrop() = default;

} // namespace Orvane::Glimmora
