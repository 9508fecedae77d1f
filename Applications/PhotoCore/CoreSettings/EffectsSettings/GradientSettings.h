#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInput.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectGradient.h"

namespace Orvane::PhotoCore {

/// A gradient of colour stops. It has no meta class; after the
/// EffectSettings part it stores "GRADIENTS", one item per stop in ascending
/// position, each with "COLOR" (the packed colour) and "KEY" (the position).
/// Reading replaces the stops with the stored ones: a missing "GRADIENTS" is no
/// stops, a missing "KEY" the position 0 (a larger one keeps its low byte), a
/// missing "COLOR" opaque black, and of two items at one position the first
/// wins.
class GLIMMORAPHOTOCORE_EXPORT GradientSettings final
    : public EffectSettingsOneInput<Proc::SettingsEffectGradient, GradientSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectGradient, GradientSettings>;

public:
    GradientSettings(const GradientSettings& other);
    GradientSettings& operator=(const GradientSettings& other);

private:
    explicit GradientSettings(const Proc::SettingsEffectGradient& settings = Proc::SettingsEffectGradient());
    ~GradientSettings() override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
