#pragma once

#include "GlimmoraConfigExport.h"
#include "PhotoUtil/Config/BaseConfig.h"

namespace Orvane::PhotoUtil::Config {

/// Groups whose "intensity" object reaches the target: each enabled group is
/// handed over with its "items" and its "intensity" node (null when the
/// group has none).
class GLIMMORACONFIG_EXPORT FilterConfig : public BaseConfig
{
public:
    FilterConfig();
    FilterConfig(const FilterConfig&);
    FilterConfig(FilterConfig&&) noexcept;
    FilterConfig& operator=(const FilterConfig&);
    FilterConfig& operator=(FilterConfig&&) noexcept;
    ~FilterConfig() override;

protected:
    void ParseGroupImpl(IParserConfigGroup& target, const std::string& groupName,
                        const boost::intrusive_ptr<const ISerializer>& group) const override;
};

} // namespace Orvane::PhotoUtil::Config
