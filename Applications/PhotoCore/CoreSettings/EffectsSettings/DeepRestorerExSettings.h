#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorerEx.h"

namespace Orvane::PhotoCore {

/// The extended neural old-photo restoration. Reflects "OverlapX" and
/// "OverlapY" and stores its crop rectangle after them ("LEFT", "RIGHT", "TOP",
/// "BOTTOM"); a missing edge reads as 0. Equal when the neural models are,
/// whatever the overlaps and the crop.
class GLIMMORAPHOTOCORE_EXPORT DeepRestorerExSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDeepRestorerEx, DeepRestorerExSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDeepRestorerEx, DeepRestorerExSettings>;

public:
    DeepRestorerExSettings(const DeepRestorerExSettings& other);
    DeepRestorerExSettings& operator=(const DeepRestorerExSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DeepRestorerExSettings(
        const Proc::SettingsEffectDeepRestorerEx& settings = Proc::SettingsEffectDeepRestorerEx());
    ~DeepRestorerExSettings() override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
