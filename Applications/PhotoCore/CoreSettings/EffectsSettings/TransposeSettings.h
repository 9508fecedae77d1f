#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInput.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectTranspose.h"

namespace Orvane::PhotoCore {

/// The turn by quarter turns. It has no reflection: its stored form is the
/// EffectSettings part and the angle in degrees, "effectTransposeAngle".
/// Transposes fold into each other: adding one turns further by its angle.
class GLIMMORAPHOTOCORE_EXPORT TransposeSettings final
    : public EffectSettingsOneInput<Proc::SettingsEffectTranspose, TransposeSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectTranspose, TransposeSettings>;

public:
    TransposeSettings(const TransposeSettings& other);
    TransposeSettings& operator=(const TransposeSettings& other);

    bool IsAdditive() const override;
    using EffectSettingsImpl::Add;
    /// Turns further by the other's angle rounded up to whole quarter turns;
    /// an angle of 0 or less turns nothing.
    void Add(const TransposeSettings& other) override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// The stored angle replaces the current one, in whole quarter turns
    /// toward zero (a negative angle is no turn); without a stored angle the
    /// turn stays.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    /// The turn's own entry, for objects that store a turn inside their own
    /// node (the texture).
    static void SerializeAngle(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer,
                               const Proc::SettingsEffectTranspose& transpose);
    /// As Deserialize reads the angle.
    static void DeserializeAngle(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer,
                                 Proc::SettingsEffectTranspose& transpose);

private:
    explicit TransposeSettings(const Proc::SettingsEffectTranspose& settings = Proc::SettingsEffectTranspose());
    ~TransposeSettings() override;
};

} // namespace Orvane::PhotoCore
