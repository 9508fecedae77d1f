#include "PhotoUtil/Config/FilterConfig.h"

#include "PhotoUtil/Config/IParserConfigGroup.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"

namespace Orvane::PhotoUtil::Config {

FilterConfig::FilterConfig() = default;
FilterConfig::FilterConfig(const FilterConfig&) = default;
FilterConfig::FilterConfig(FilterConfig&&) noexcept = default;
FilterConfig& FilterConfig::operator=(const FilterConfig&) = default;
FilterConfig& FilterConfig::operator=(FilterConfig&&) noexcept = default;
FilterConfig::~FilterConfig() = default;

void FilterConfig::ParseGroupImpl(IParserConfigGroup& target, const std::string& groupName,
                                  const boost::intrusive_ptr<const ISerializer>& group) const
{
    target.ParseGroup(groupName, group->GetCollection(Settings::ConfigData::ITEMS),
                      group->GetChild(Settings::ConfigData::INTENSITY));
}

} // namespace Orvane::PhotoUtil::Config
