// A preset's intensity node comes from preset files that users and add-ons
// install. Creating a setting from any node either throws one of the read
// errors or gives a setting whose operations keep working.
#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/IntensitySettingsFactory.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerString.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<Glimmora::GlimmoraPresets::IIntensitySetting> setting;
    try {
        setting =
            Glimmora::GlimmoraPresets::IntensitySettingsFactory().Create(PhotoUtil::SerializerString::Create(text));
    } catch (const std::exception&) {
        return 0;
    }
    PhotoCore::EffectsSettings effects;
    try {
        setting->LoadValue(effects);
    } catch (const std::invalid_argument&) {
        // A strict slider whose effect the list lacks.
    }
    setting->SetValue(setting->Max());
    try {
        setting->SaveValue(effects);
    } catch (const std::invalid_argument&) {
    }
    std::string stored;
    PhotoUtil::SerializerString::Create(stored)->Set("intensity", *setting->Clone());
    return 0;
}
