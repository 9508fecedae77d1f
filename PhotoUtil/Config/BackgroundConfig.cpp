#include "PhotoUtil/Config/BackgroundConfig.h"

#include "PhotoUtil/Config/IParserConfigGroup.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"

namespace Orvane::PhotoUtil::Config {

BackgroundConfig::BackgroundConfig() = default;
BackgroundConfig::BackgroundConfig(const BackgroundConfig&) = default;
BackgroundConfig::BackgroundConfig(BackgroundConfig&&) noexcept = default;
BackgroundConfig& BackgroundConfig::operator=(const BackgroundConfig&) = default;
BackgroundConfig& BackgroundConfig::operator=(BackgroundConfig&&) noexcept = default;
BackgroundConfig::~BackgroundConfig() = default;

void BackgroundConfig::ParseGroupImpl(IParserConfigGroup& target, const std::string& groupName,
                                      const boost::intrusive_ptr<const ISerializer>& group) const
{
    target.ParseGroup(groupName, group->GetCollection(Settings::ConfigData::ITEMS), group);
}

} // namespace Orvane::PhotoUtil::Config
