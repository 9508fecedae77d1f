#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushNonIndexed.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The base of the painters that blend the result of a list of effects into
/// the image under the brush. The list is held by value, so every copy owns
/// its own effects.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterEffectBlenderBase : public virtual SettingsPainterSelBrushNonIndexed
{
public:
    SettingsPainterEffectBlenderBase(const SettingsPainterEffectBlenderBase& other);
    SettingsPainterEffectBlenderBase& operator=(const SettingsPainterEffectBlenderBase& other);

    const EffectsSettings& GetEffectsSettings() const;
    EffectsSettings& GetEffectsSettings();
    void SetEffectsSettings(const EffectsSettings& settings);

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A node without the list keeps the list held.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    SettingsPainterEffectBlenderBase();
    ~SettingsPainterEffectBlenderBase() override;

private:
    EffectsSettings m_effectsSettings;
};

} // namespace Orvane::PhotoCore
