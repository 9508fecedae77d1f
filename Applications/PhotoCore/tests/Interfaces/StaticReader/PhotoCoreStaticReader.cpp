#include "Applications/PhotoCore/tests/Interfaces/StaticReader/PhotoCoreStaticReader.h"

#include "Applications/PhotoCore/CoreSettings/SerializeNames.h"
#include "Applications/PhotoCore/CoreSettings/Settings.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"

namespace Orvane::Testing {

namespace {

const std::vector<std::string> s_seen = {
    PhotoCore::IStatisticsEventHandler::NAME_FILE_OPEN_ERROR,
    PhotoCore::SerializeNames::ToolsName::TRANSFORM_CROP,
    PhotoCore::Settings::SAVE_PROPERTY_EXTENTION,
};

} // namespace

const std::vector<std::string>& ConstantsSeenWhileLoading()
{
    return s_seen;
}

} // namespace Orvane::Testing
