#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorspaceConverterSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"

#include <cstdint>

namespace Orvane::PhotoCore {

using ColorspaceConverterKeys = EffectSettingsNames::ColorspaceConverter;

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
    serializer->Set(ColorspaceConverterKeys::HAS_ALPHA, converter.hasAlpha);
    serializer->Set(ColorspaceConverterKeys::R, static_cast<unsigned char>(converter.padColor[0]));
    serializer->Set(ColorspaceConverterKeys::G, static_cast<unsigned char>(converter.padColor[1]));
    serializer->Set(ColorspaceConverterKeys::B, static_cast<unsigned char>(converter.padColor[2]));
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> formats =
        serializer->CreateCollection(ColorspaceConverterKeys::FORMATS);
    for (const PixFmt format : converter.pixFmts)
        formats->Add()->Set(ColorspaceConverterKeys::FORMAT, static_cast<uint64_t>(static_cast<int64_t>(format)));
}

void ColorspaceConverterSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettings::Deserialize(serializer);
    Proc::SettingsColorspaceConverter& converter = GetTypedSettings();
    converter.hasAlpha = serializer->Get(ColorspaceConverterKeys::HAS_ALPHA, converter.hasAlpha);
    const unsigned char red =
        serializer->Get(ColorspaceConverterKeys::R, static_cast<unsigned char>(converter.padColor[0]));
    const unsigned char green =
        serializer->Get(ColorspaceConverterKeys::G, static_cast<unsigned char>(converter.padColor[1]));
    const unsigned char blue =
        serializer->Get(ColorspaceConverterKeys::B, static_cast<unsigned char>(converter.padColor[2]));
    converter.SetPadColor(red, green, blue);

    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> formats =
        serializer->GetCollection(ColorspaceConverterKeys::FORMATS);
    if (!formats)
        return;
    // The stored list is the whole list: appending it to the formats held
    // would grow the list each time the same settings are read.
    converter.pixFmts.clear();
    const uint64_t count = formats->Count();
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t stored =
            formats->GetItem(i)->Get(ColorspaceConverterKeys::FORMAT, static_cast<uint64_t>(int64_t(-1)));
        converter.AddPixFmt(static_cast<PixFmt>(static_cast<int32_t>(static_cast<uint32_t>(stored))));
    }
}

} // namespace Orvane::PhotoCore
