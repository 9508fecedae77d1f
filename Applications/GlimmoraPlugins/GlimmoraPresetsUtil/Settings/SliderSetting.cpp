#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/SliderSetting.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/InvokeEffectHelper.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Orvane::Glimmora::GlimmoraPresets {

namespace {

[[noreturn]] void ThrowSliderError(const SliderSetting::Variable& variable, const char* what,
                                   const boost::source_location& location)
{
    boost::throw_exception(std::invalid_argument("Slider Setting(effectID: " + variable.effectID + ", parameter: "
                                                 + variable.setting + ") " + what + "\n" + GetCallStack()),
                           location);
}

} // namespace

const std::string& SliderSetting::ClassId()
{
    static const std::string id = "sliderSetting";
    return id;
}

SliderSetting::SliderSetting(bool strictness) : strict(strictness)
{
}

SliderSetting::SliderSetting(const SliderSetting& other) = default;
SliderSetting::SliderSetting(SliderSetting&& other) noexcept = default;
SliderSetting& SliderSetting::operator=(const SliderSetting& other) = default;
SliderSetting& SliderSetting::operator=(SliderSetting&& other) noexcept = default;
SliderSetting::~SliderSetting() = default;

std::string SliderSetting::EffectID() const
{
    return effectID;
}

std::string SliderSetting::Title() const
{
    return title;
}

std::set<std::string> SliderSetting::GetEffectIDs() const
{
    std::set<std::string> ids;
    for (const Variable& variable : variables)
        ids.insert(variable.effectID);
    return ids;
}

bool SliderSetting::LoadValue(const ConstEffects& effects)
{
    // Presets may carry a slider without variables, and a variable or a
    // stored range may be degenerate: keeping the value beats dividing by
    // zero or storing an undefined conversion.
    if (variables.empty())
        return false;
    const Variable& first = variables.front();
    const boost::intrusive_ptr<const PhotoCore::IEffectSettings> effect =
        PhotoCore::IEffectSettings::Find(effects, first.effectID);
    if (!effect) {
        if (strict)
            ThrowSliderError(first, "can't be obtained from effects list!", BOOST_CURRENT_LOCATION);
        return false;
    }
    const double parameter = InvokeEffectHelper::InvokeGet(first.setting, effect);
    if (first.end == first.begin)
        return false;
    const double x = (end - begin) * (parameter - first.begin) / (first.end - first.begin) + begin;
    const double rounded = x >= 0.0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<int>::min()
        || rounded > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(rounded);
    return true;
}

bool SliderSetting::LoadValue(const Effects& effects)
{
    return LoadValue(ConstEffects(effects.begin(), effects.end()));
}

bool SliderSetting::SaveValue(Effects& effects) const
{
    bool result = true;
    for (const Variable& variable : variables) {
        const boost::intrusive_ptr<PhotoCore::IEffectSettings> effect =
            PhotoCore::IEffectSettings::Find(effects, variable.effectID);
        if (!effect) {
            if (strict)
                ThrowSliderError(variable, "can't be set for effects list!", BOOST_CURRENT_LOCATION);
            result = false;
            continue;
        }
        // A slider whose two ends coincide has no slope: it stands at the
        // variable's start rather than writing NaN into the effect.
        const double parameter =
            end == begin ? variable.begin
                         : (value - begin) * (variable.end - variable.begin) / (end - begin) + variable.begin;
        InvokeEffectHelper::InvokeSet(variable.setting, effect, parameter);
        result = true;
    }
    return result;
}

std::unique_ptr<IIntensitySetting> SliderSetting::Clone() const
{
    return std::make_unique<SliderSetting>(*this);
}

IntensitySettingType SliderSetting::GetType() const
{
    return IntensitySettingType::Slider;
}

int SliderSetting::Min() const
{
    return static_cast<int>(begin);
}

int SliderSetting::Max() const
{
    return static_cast<int>(end);
}

int SliderSetting::Value() const
{
    return value;
}

void SliderSetting::SetValue(int newValue)
{
    value = newValue;
}

void SliderSetting::LoadValue(const PhotoCore::EffectsSettings& settings)
{
    LoadValue(settings.EffectsConst());
}

void SliderSetting::SaveValue(PhotoCore::EffectsSettings& settings) const
{
    SaveValue(settings.Effects());
}

const std::string& SliderSetting::GetClassId() const
{
    return ClassId();
}

void SliderSetting::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set("title", title);
    serializer->Set("begin", begin);
    serializer->Set("end", end);
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> items = serializer->CreateCollection("variables");
    for (const Variable& variable : variables) {
        const boost::intrusive_ptr<PhotoUtil::ISerializer> item = items->Add();
        item->Set("effectID", variable.effectID);
        item->Set("setting", variable.setting);
        item->Set("begin", variable.begin);
        item->Set("end", variable.end);
    }
}

void SliderSetting::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    effectID = serializer->GetName();
    title = serializer->Get("title", std::string());
    end = serializer->GetAsDouble("end", 0.0);
    begin = serializer->GetAsDouble("begin", 0.0);
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> items = serializer->GetCollection("variables");
    if (!items)
        return;
    for (uint64_t i = 0; i < items->Count(); ++i) {
        const boost::intrusive_ptr<const PhotoUtil::ISerializer> item = items->GetItem(i);
        Variable variable;
        variable.effectID = item->Get("effectID", effectID);
        variable.setting = item->Get("setting", std::string());
        variable.end = item->GetAsDouble("end", 0.0);
        variable.begin = item->GetAsDouble("begin", 0.0);
        if (!InvokeEffectHelper::MethodExists(variable.setting, variable.effectID))
            ThrowSliderError(variable, "is not valid!", BOOST_CURRENT_LOCATION);
        variables.push_back(std::move(variable));
    }
}

bool SliderSetting::operator==(const SliderSetting& other) const
{
    if (effectID != other.effectID || begin != other.begin || end != other.end || value != other.value
        || variables.size() != other.variables.size())
        return false;
    for (size_t i = 0; i < variables.size(); ++i) {
        const Variable& a = variables[i];
        const Variable& b = other.variables[i];
        if (a.effectID != b.effectID || a.setting != b.setting || a.begin != b.begin || a.end != b.end)
            return false;
    }
    return true;
}

} // namespace Orvane::Glimmora::GlimmoraPresets
