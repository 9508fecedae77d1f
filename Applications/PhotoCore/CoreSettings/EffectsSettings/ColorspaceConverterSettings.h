#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInput.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsColorspaceConverter.h"

namespace Orvane::PhotoCore {

/// The conversion of a frame to one of a list of pixel formats. It has no
/// meta class; its stored form, after the EffectSettings part, is
/// "HAS_ALPHA", the pad colour as "R", "G", "B", and "FORMATS", one item per
/// format holding "FORMAT". Reading replaces the formats with the stored ones
/// and keeps them when "FORMATS" is missing; an item without "FORMAT" reads as
/// the format -1.
class GLIMMORAPHOTOCORE_EXPORT ColorspaceConverterSettings final
    : public EffectSettingsOneInput<Proc::SettingsColorspaceConverter, ColorspaceConverterSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsColorspaceConverter, ColorspaceConverterSettings>;

public:
    ColorspaceConverterSettings(const ColorspaceConverterSettings& other);
    ColorspaceConverterSettings& operator=(const ColorspaceConverterSettings& other);

private:
    explicit ColorspaceConverterSettings(
        const Proc::SettingsColorspaceConverter& settings = Proc::SettingsColorspaceConverter());
    ~ColorspaceConverterSettings() override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
