#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInput.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Mask/SettingsEffectEmpty.h"

namespace Orvane::PhotoCore {

/// The effect that leaves the image as it is, carrying a text (the adjust tool
/// keeps a number in it). Stored: the EffectSettings part, then "value", the
/// text; reading without "value" empties the text. It registers no meta class,
/// and any two compare equal, as their parameters do. IsEmpty answers false:
/// the effect is applied, as every effect whose class does not say otherwise.
class GLIMMORAPHOTOCORE_EXPORT EmptySettings final
    : public EffectSettingsOneInput<Proc::SettingsEffectEmpty, EmptySettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectEmpty, EmptySettings>;

public:
    EmptySettings(const EmptySettings& other);
    EmptySettings& operator=(const EmptySettings& other);

private:
    explicit EmptySettings(const Proc::SettingsEffectEmpty& settings = Proc::SettingsEffectEmpty());
    ~EmptySettings() override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
