#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/EventHandlerUI.h"

#include "Applications/PhotoCore/Interfaces/ICoreEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "GlimmoraUtilExport.h"

namespace Orvane::Glimmora {

// The core-event handler of the widgets and the statistics sink share these
// two instances; drawer-event users compile their own.
template class GLIMMORAUTIL_EXPORT EventHandlerUI<PhotoCore::ICoreEventHandler>;
template class GLIMMORAUTIL_EXPORT EventHandlerUI<PhotoCore::IStatisticsEventHandler>;

} // namespace Orvane::Glimmora
