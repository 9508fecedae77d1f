#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/BlendingSetting.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

namespace Orvane::Glimmora::GlimmoraPresets {

const std::string& BlendingSetting::ClassId()
{
    static const std::string id = "blendSetting";
    return id;
}

BlendingSetting::BlendingSetting(const std::pair<int, int>& core, const std::pair<int, int>& control)
    : coreRange(core),
      valueRange(control),
      mapping(control.first, control.second, core.second, core.first),
      value(core.second)
{
}

BlendingSetting::BlendingSetting(const BlendingSetting& other) = default;
BlendingSetting::BlendingSetting(BlendingSetting&& other) noexcept = default;
BlendingSetting& BlendingSetting::operator=(const BlendingSetting& other) = default;
BlendingSetting& BlendingSetting::operator=(BlendingSetting&& other) noexcept = default;
BlendingSetting::~BlendingSetting() = default;

int BlendingSetting::ValueToCore() const
{
    return mapping.GetForward(value);
}

void BlendingSetting::SetValueFromCore(int core)
{
    value = mapping.GetBackward(core);
}

std::unique_ptr<IIntensitySetting> BlendingSetting::Clone() const
{
    return std::make_unique<BlendingSetting>(*this);
}

IntensitySettingType BlendingSetting::GetType() const
{
    return IntensitySettingType::Blending;
}

int BlendingSetting::Min() const
{
    return valueRange.first;
}

int BlendingSetting::Max() const
{
    return valueRange.second;
}

int BlendingSetting::Value() const
{
    return value;
}

void BlendingSetting::SetValue(int newValue)
{
    value = newValue;
}

void BlendingSetting::LoadValue(const PhotoCore::EffectsSettings& settings)
{
    SetValueFromCore(settings.PackageSettings().GetBlendSource());
}

void BlendingSetting::SaveValue(PhotoCore::EffectsSettings& settings) const
{
    settings.PackageSettings().SetBlendSource(ValueToCore());
}

const std::string& BlendingSetting::GetClassId() const
{
    return ClassId();
}

void BlendingSetting::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set("value", value);
    serializer->Set("begin", coreRange.first);
    serializer->Set("end", coreRange.second);
}

void BlendingSetting::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    value = serializer->Get("value", value);
    coreRange.first = serializer->Get("begin", coreRange.first);
    coreRange.second = serializer->Get("end", coreRange.second);
    mapping = IntToIntMapping(valueRange.first, valueRange.second, coreRange.second, coreRange.first);
}

} // namespace Orvane::Glimmora::GlimmoraPresets
