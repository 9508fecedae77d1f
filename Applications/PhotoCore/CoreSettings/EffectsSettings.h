#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettingsPackage.h"
#include "Applications/PhotoCore/CoreSettings/StatisticSettings.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <map>
#include <string>
#include <vector>

namespace Orvane::PhotoCore {

/// An ordered list of effects that a tool hands to the core, or that a core
/// state holds as the recipe of its picture, with the package it came from,
/// the statistics of the change and whether the apply call waits.
///
/// A list owns its effects: copying or assigning clones every one, so two
/// lists share no effect unless a caller puts the same object into both
/// through Effects.
/// @code
/// PhotoCore::EffectsSettings list(PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBlur::CLASS_ID));
/// list.PackageSettings().SetPackageName(PhotoCore::IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_EFFECTS);
/// list.SetWaitApply(false);
/// @endcode
/// Stored form: the package as the child "tagEffectSettingsPackage", then the
/// effects under "keyEffectsCollection"; the statistics and the wait flag are
/// never stored.
class GLIMMORAPHOTOCORE_EXPORT EffectsSettings : public virtual IRefCountable, public virtual PhotoUtil::ISerializable
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    typedef std::vector<boost::intrusive_ptr<IEffectSettings>> EffectList;
    typedef std::vector<boost::intrusive_ptr<const IEffectSettings>> ConstEffectList;

    EffectsSettings();
    /// A clone of the effect as the only entry; null gives an empty list.
    explicit EffectsSettings(const boost::intrusive_ptr<const IEffectSettings>& effect);
    /// Clones the source's effects, in order.
    EffectsSettings(const EffectsSettings& other);
    EffectsSettings& operator=(const EffectsSettings& other);
    ~EffectsSettings() override;

    /// Package name, preset name, package index, then the effects pairwise;
    /// the other package fields, the statistics and the wait flag take no
    /// part. Every entry must be non-null.
    virtual bool operator==(const EffectsSettings& other) const;
    bool operator!=(const EffectsSettings& other) const { return !(*this == other); }

    EffectList& Effects() { return m_effects; }
    const EffectList& Effects() const { return m_effects; }
    /// The same objects, not clones.
    ConstEffectList EffectsConst() const;
    /// Replaces the list by clones of the effects.
    void SetEffectsConst(const ConstEffectList& effects);

    EffectsSettingsPackage& PackageSettings() { return m_package; }
    const EffectsSettingsPackage& PackageSettings() const { return m_package; }
    StatisticSettings& StatisticsSettings() { return m_statistics; }
    const StatisticSettings& StatisticsSettings() const { return m_statistics; }

    /// True: the core's apply call returns when the work is done; false: at
    /// once, the work running on.
    bool GetWaitApply() const { return m_waitApply; }
    void SetWaitApply(bool wait) { m_waitApply = wait; }

    /// Whether applying the list leaves the image as loaded: the reset
    /// package, or a single effect that changes nothing (the empty effect, or
    /// a brush package that is empty or blends at full strength 255). A brush
    /// package whose parameters are not a mask blender throws std::bad_cast.
    bool IsReset() const;
    /// A reset that no tool asks for.
    bool IsResetAll() const;

    /// The usage-event parameters of the list: each effect whose class id the
    /// statistics do not filter adds its parameters as the event named by its
    /// class id followed by `prefix` ("$" removed), which also goes into the
    /// comma-separated "EFFECTS" entry unless `out` has one; then the
    /// statistics' own settings, shaped by the rule of the event `name`,
    /// overwrite. That rule may rename the event: `name` comes back changed.
    void CollectStatisticParams(std::map<std::string, std::string>& out, std::string& name,
                                const std::string& prefix) const;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing package child keeps the package; the list is always replaced
    /// by what is stored (nothing when the collection is missing). An unknown
    /// effect class throws, keeping the effects read before it.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    static EffectList CloneAll(const EffectList& effects);

    RefCountImpl m_refCount;
    EffectsSettingsPackage m_package;
    EffectList m_effects;
    StatisticSettings m_statistics;
    bool m_waitApply = true;
};

} // namespace Orvane::PhotoCore
