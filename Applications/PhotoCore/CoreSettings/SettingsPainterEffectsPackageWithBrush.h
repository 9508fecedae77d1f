#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectsPackageWithBrushSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackage.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "GlimmoraPhotoCoreExport.h"

#include <string>
#include <utility>

namespace Orvane::PhotoCore {

/// The base of the package brushes that start from mask-blender settings and
/// may carry a named default effect. Copies share both settings objects,
/// which are never changed once held.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterEffectsPackageWithBrush : public virtual SettingsPainterEffectsPackage
{
public:
    typedef std::pair<std::string, boost::intrusive_ptr<const IEffectSettings>> DefaultSetting;

    SettingsPainterEffectsPackageWithBrush(const SettingsPainterEffectsPackageWithBrush& other);
    SettingsPainterEffectsPackageWithBrush& operator=(const SettingsPainterEffectsPackageWithBrush& other);

    boost::intrusive_ptr<const EffectsPackageWithBrushSettings> GetInitialEffectSettings() const;
    void SetInitialEffectSettings(boost::intrusive_ptr<const EffectsPackageWithBrushSettings> settings);
    const DefaultSetting& GetDefaultSetting() const;
    void SetDefaultSetting(const DefaultSetting& setting);

    /// With an empty default name the default effect is not written.
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Stored initial settings start from the held ones, so keys they lack
    /// keep their values. A default effect of an unknown class id throws the
    /// registry's PhotoCoreException; the old default effect then stays.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    SettingsPainterEffectsPackageWithBrush();
    ~SettingsPainterEffectsPackageWithBrush() override;

private:
    boost::intrusive_ptr<const EffectsPackageWithBrushSettings> m_initialEffectSettings;
    DefaultSetting m_defaultSetting;
};

} // namespace Orvane::PhotoCore
