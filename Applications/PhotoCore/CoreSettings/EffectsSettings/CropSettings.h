#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectCrop.h"

namespace Orvane::PhotoCore {

/// A crop rectangle. Reflects "X", "Y", "Width", "Height". Crops are additive:
/// a later crop, cut from the picture an earlier one left, folds into it.
class GLIMMORAPHOTOCORE_EXPORT CropSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectCrop, CropSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectCrop, CropSettings>;

public:
    CropSettings(const CropSettings& other);
    CropSettings& operator=(const CropSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit CropSettings(const Proc::SettingsEffectCrop& settings = Proc::SettingsEffectCrop());
    ~CropSettings() override;

    bool IsAdditive() const override;
    /// The other's origin counts from this crop's origin (unsigned 32-bit sums
    /// that wrap around) and its size replaces this one's; nothing is clamped.
    void Add(const CropSettings& other) override;
};

} // namespace Orvane::PhotoCore
