#include "Applications/PhotoCore/Core/ApplyStatistics.h"

#include "Applications/PhotoCore/CoreSettings/Details/StatisticTables.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <algorithm>

namespace Orvane::PhotoCore {

std::string JoinStatisticName(const std::string& text, const std::string& tail)
{
    std::string joined;
    joined.reserve(text.size() + tail.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(joined), [](char c) { return c != '$'; });
    if (!joined.empty())
        joined += tail;
    return joined;
}

AppliedStatistic MakeApplyStatistic(StatisticsEventHandlerList& handlers, const EffectsSettings& effects, bool applied)
{
    const StatisticSettings& statistic = effects.StatisticsSettings();
    if (statistic.GetName().empty())
        return {};
    try {
        const std::string& suffix =
            applied ? IStatisticsEventHandler::SUFFIX_APPLIED : IStatisticsEventHandler::SUFFIX_CANCELED;
        AppliedStatistic result{JoinStatisticName(statistic.GetName(), suffix), {}};
        const std::vector<std::string>& silent = StatisticSilentAppliedEvents;
        if (std::find(silent.begin(), silent.end(), result.name) != silent.end())
            return {};

        std::string renamed = statistic.GetName();
        effects.CollectStatisticParams(result.parameters, renamed, std::string());
        if (renamed != statistic.GetName())
            result.name = JoinStatisticName(renamed, suffix);

        if (statistic.NeedSendByCore())
            PublishStatisticEvent(handlers, result.name, result.parameters, statistic.IsTrackOnce());
        return result;
    } catch (const std::exception& error) {
        LOG(WARNING) << "Cannot report the statistics of an apply: " << error.what() << "\n"
                     << boost::diagnostic_information(error);
    } catch (...) {
        LOG(WARNING) << "Cannot report the statistics of an apply: "
                     << boost::current_exception_diagnostic_information();
    }
    return {};
}

void PublishThrowEvent(CoreEventHandlerList& handlers, std::exception_ptr error, IToolsId::Value toolId,
                       const EffectsSettings& effects, const std::map<std::string, std::string>& errorParameters)
{
    ICoreEventHandler::ThrowEvent event{std::move(error), std::string(), errorParameters};
    try {
        const std::string& settingsName = effects.StatisticsSettings().GetName();
        std::string name = settingsName;
        effects.CollectStatisticParams(event.parameters, name, std::string());
        event.name = settingsName.empty() ? IToolsId::GetToolName(toolId) : JoinStatisticName(name, std::string());
    } catch (const std::exception& failure) {
        LOG(WARNING) << "Cannot report a failed apply: " << failure.what() << "\n"
                     << boost::diagnostic_information(failure);
        return;
    }
    PublishCoreEventThrow(handlers, event);
}

} // namespace Orvane::PhotoCore
