#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInput.h"
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"

namespace Orvane::PhotoCore {

/// The reflection layer of the wrapper family: the parameters are stored by
/// their reflected names, after the EffectSettings part ("implName",
/// "tagEffectSettingsHelper"), in byte order of the names, and a missing name
/// keeps its value on reading. It relies on the wrapper's RegisterMetaClass
/// having registered P's meta class. Wrappers name it by its three aliases below.
template <class P, class X, IEffectSettings::InputType Input>
class EffectSettingsInputReflection : public EffectSettingsInput<P, X, Input>
{
public:
    EffectSettingsInputReflection(const EffectSettingsInputReflection& other) = default;
    EffectSettingsInputReflection(EffectSettingsInputReflection&& other) = default;
    EffectSettingsInputReflection& operator=(const EffectSettingsInputReflection& other) = default;
    EffectSettingsInputReflection& operator=(EffectSettingsInputReflection&& other) = default;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override
    {
        EffectSettings::Serialize(serializer);
        CoreUtil::SerializerHelper::SerializeSettingsReflection(serializer, this->GetTypedSettings());
    }

    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override
    {
        EffectSettings::Deserialize(serializer);
        CoreUtil::SerializerHelper::DeserializeSettingsReflection(serializer, this->GetTypedSettings());
    }

protected:
    using EffectSettingsInput<P, X, Input>::EffectSettingsInput;
    ~EffectSettingsInputReflection() override = default;
};

template <class P, class X>
using EffectSettingsOneInputReflection = EffectSettingsInputReflection<P, X, IEffectSettings::ONE_INPUT>;
template <class P, class X>
using EffectSettingsTwoInputReflection = EffectSettingsInputReflection<P, X, IEffectSettings::TWO_INPUTS>;
template <class P, class X>
using EffectSettingsVarInputReflection = EffectSettingsInputReflection<P, X, IEffectSettings::VAR_INPUTS>;

} // namespace Orvane::PhotoCore
