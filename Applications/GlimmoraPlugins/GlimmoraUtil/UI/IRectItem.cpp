#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IRectItem.h"

namespace Orvane::Glimmora {

IRectItem::~IRectItem() = default;

} // namespace Orvane::Glimmora
