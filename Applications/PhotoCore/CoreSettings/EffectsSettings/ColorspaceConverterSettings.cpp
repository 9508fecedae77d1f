#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorspaceConverterSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"

#include <cstdint>

namespace Orvane::PhotoCore {

using Keys = EffectSettingsNames::ColorspaceConverter;

ColorspaceConverterSettings::ColorspaceConverterSettings(const Proc::SettingsColorspaceConverter& settings)
    : EffectSettingsInput(settings)
{
}

ColorspaceConverterSettings::ColorspaceConverterSettings(const ColorspaceConverterSettings& other) = default;
ColorspaceConverterSettings& ColorspaceConverterSettings::operator=(const ColorspaceConverterSettings& other) = default;
ColorspaceConverterSettings::~ColorspaceConverterSettings() = default;

void ColorspaceConverterSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettings::Serialize(serializer);
    const Proc::SettingsColorspaceConverter& converter = GetTypedSettings();
    serializer->Set(Keys::HAS_ALPHA, converter.hasAlpha);
    serializer->Set(Keys::R, static_cast<unsigned char>(converter.padColor[0]));
    serializer->Set(Keys::G, static_cast<unsigned char>(converter.padColor[1]));
    serializer->Set(Keys::B, static_cast<unsigned char>(converter.padColor[2]));
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> formats = serializer->CreateCollection(Keys::FORMATS);
    for (const PixFmt format : converter.pixFmts)
        formats->Add()->Set(Keys::FORMAT, static_cast<uint64_t>(static_cast<int64_t>(format)));
}

void ColorspaceConverterSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettings::Deserialize(serializer);
    Proc::SettingsColorspaceConverter& converter = GetTypedSettings();
    converter.hasAlpha = serializer->Get(Keys::HAS_ALPHA, converter.hasAlpha);
    const unsigned char red = serializer->Get(Keys::R, static_cast<unsigned char>(converter.padColor[0]));
    const unsigned char green = serializer->Get(Keys::G, static_cast<unsigned char>(converter.padColor[1]));
    const unsigned char blue = serializer->Get(Keys::B, static_cast<unsigned char>(converter.padColor[2]));
    converter.SetPadColor(red, green, blue);

    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> formats =
        serializer->GetCollection(Keys::FORMATS);
    if (!formats)
        return;
    // The stored list is the whole list: appending it to the formats held
    // would grow the list each time the same settings are read.
    converter.pixFmts.clear();
    const uint64_t count = formats->Count();
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t stored = formats->GetItem(i)->Get(Keys::FORMAT, static_cast<uint64_t>(int64_t(-1)));
        converter.AddPixFmt(static_cast<PixFmt>(static_cast<int32_t>(static_cast<uint32_t>(stored))));
    }
}

} // namespace Orvane::PhotoCore
