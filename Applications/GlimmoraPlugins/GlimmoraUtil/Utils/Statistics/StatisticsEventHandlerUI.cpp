#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Statistics/StatisticsEventHandlerUI.h"

namespace Orvane::Glimmora {

StatisticsEventHandlerUI::StatisticsEventHandlerUI() = default;

StatisticsEventHandlerUI::~StatisticsEventHandlerUI() = default;

void StatisticsEventHandlerUI::TrackEventString(const std::string& name, const PhotoCore::ParamListString& parameters)
{
    Forward([this, name, parameters] { TrackEventStringInternal(name, parameters); });
}

void StatisticsEventHandlerUI::TrackOnceEventString(const std::string& name,
                                                    const PhotoCore::ParamListString& parameters)
{
    Forward([this, name, parameters] { TrackOnceEventStringInternal(name, parameters); });
}

void StatisticsEventHandlerUI::ResetCache()
{
    Forward([this] { ResetCacheInternal(); });
}

} // namespace Orvane::Glimmora
