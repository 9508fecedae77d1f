#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/IntensitySettingsFactory.h"

#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/BlendingSetting.h"
#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/IntensitySettingEmpty.h"
#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/SliderSetting.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

namespace Orvane::Glimmora::GlimmoraPresets {

IIntensitySettingsFactory::~IIntensitySettingsFactory() = default;

IntensitySettingsFactory::IntensitySettingsFactory() = default;
IntensitySettingsFactory::IntensitySettingsFactory(const IntensitySettingsFactory&) = default;
IntensitySettingsFactory& IntensitySettingsFactory::operator=(const IntensitySettingsFactory&) = default;
IntensitySettingsFactory::~IntensitySettingsFactory() = default;

std::unique_ptr<IIntensitySetting>
IntensitySettingsFactory::Create(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    if (!serializer)
        return std::make_unique<IntensitySettingEmpty>();
    std::unique_ptr<IIntensitySetting> setting;
    switch (static_cast<IntensitySettingType>(serializer->Get("type", 0))) {
    case IntensitySettingType::Blending:
        setting = std::make_unique<BlendingSetting>(std::make_pair(1, 255), std::make_pair(1, 100));
        break;
    case IntensitySettingType::Slider:
        setting = std::make_unique<SliderSetting>(true);
        break;
    default:
        setting = std::make_unique<IntensitySettingEmpty>();
        break;
    }
    serializer->Get(setting->GetClassId(), *setting);
    return setting;
}

} // namespace Orvane::Glimmora::GlimmoraPresets
