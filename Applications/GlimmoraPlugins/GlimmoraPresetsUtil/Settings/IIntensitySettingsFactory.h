#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/IIntensitySetting.h"
#include "GlimmoraPresetsUtilExport.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Orvane::PhotoUtil {
class ISerializer;
}

namespace Orvane::Glimmora::GlimmoraPresets {

/// Makes a preset's live intensity setting from its stored intensity node.
class GLIMMORAPRESETSUTIL_EXPORT IIntensitySettingsFactory
{
public:
    virtual ~IIntensitySettingsFactory();
    virtual std::unique_ptr<IIntensitySetting>
    Create(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) = 0;
};

} // namespace Orvane::Glimmora::GlimmoraPresets
