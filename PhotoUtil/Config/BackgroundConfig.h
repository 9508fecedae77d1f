#pragma once

#include "GlimmoraConfigExport.h"
#include "PhotoUtil/Config/BaseConfig.h"

namespace Orvane::PhotoUtil::Config {

/// Groups of background presets: each enabled group reaches the target with its
/// "items" and the group node itself.
class GLIMMORACONFIG_EXPORT BackgroundConfig : public BaseConfig
{
public:
    BackgroundConfig();
    BackgroundConfig(const BackgroundConfig&);
    BackgroundConfig(BackgroundConfig&&) noexcept;
    BackgroundConfig& operator=(const BackgroundConfig&);
    BackgroundConfig& operator=(BackgroundConfig&&) noexcept;
    ~BackgroundConfig() override;

protected:
    void ParseGroupImpl(IParserConfigGroup& target, const std::string& groupName,
                        const boost::intrusive_ptr<const ISerializer>& group) const override;
};

} // namespace Orvane::PhotoUtil::Config
