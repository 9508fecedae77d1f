#include "Applications/PhotoCore/tests/Interfaces/StaticReader/PhotoCoreStaticReader.h"

#include "Applications/PhotoCore/CoreSettings/SerializeNames.h"
#include "Applications/PhotoCore/CoreSettings/Settings.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"

namespace Orvane::PhotoCore::Testing {

namespace {

const std::vector<std::string> s_seen = {
    IStatisticsEventHandler::NAME_FILE_OPEN_ERROR,
    SerializeNames::ToolsName::TRANSFORM_CROP,
    Settings::SAVE_PROPERTY_EXTENTION,
};

} // namespace

const std::vector<std::string>& ConstantsSeenWhileLoading()
{
    return s_seen;
}

} // namespace Orvane::PhotoCore::Testing
