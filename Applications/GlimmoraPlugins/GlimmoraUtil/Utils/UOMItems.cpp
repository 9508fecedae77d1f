#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UOMItems.h"

namespace Orvane::Glimmora {

UOMItems::UOMInfo UOMItems::GetInfo(PhotoCore::ResizeSettings::SizeUOM unit)
{
    for (const UOMInfo& item : s_items)
        if (item.unit == unit)
            return item;
    return UOMInfo();
}

} // namespace Orvane::Glimmora
