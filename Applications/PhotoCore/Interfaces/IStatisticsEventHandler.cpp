#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"

namespace Orvane::PhotoCore {

IStatisticsEventHandler::~IStatisticsEventHandler() = default;

const std::string& IStatisticsEventHandler::GetFlagValue(bool value)
{
    return value ? VAL_YES : VAL_NO;
}

} // namespace Orvane::PhotoCore
