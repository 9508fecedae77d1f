#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/IntensitySettingEmpty.h"

namespace Orvane::Glimmora::GlimmoraPresets {

const std::string& IntensitySettingEmpty::ClassId()
{
    static const std::string id = "intensityNone";
    return id;
}

std::unique_ptr<IIntensitySetting> IntensitySettingEmpty::Clone() const
{
    return std::make_unique<IntensitySettingEmpty>();
}

IntensitySettingType IntensitySettingEmpty::GetType() const
{
    return IntensitySettingType::Empty;
}

int IntensitySettingEmpty::Min() const
{
    return 0;
}

int IntensitySettingEmpty::Max() const
{
    return 0;
}

int IntensitySettingEmpty::Value() const
{
    return 0;
}

void IntensitySettingEmpty::SetValue(int)
{
}

void IntensitySettingEmpty::LoadValue(const PhotoCore::EffectsSettings&)
{
}

void IntensitySettingEmpty::SaveValue(PhotoCore::EffectsSettings&) const
{
}

const std::string& IntensitySettingEmpty::GetClassId() const
{
    return ClassId();
}

void IntensitySettingEmpty::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>&) const
{
}

void IntensitySettingEmpty::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>&)
{
}

} // namespace Orvane::Glimmora::GlimmoraPresets
