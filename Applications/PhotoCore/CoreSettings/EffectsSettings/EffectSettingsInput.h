#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsImpl.h"

namespace Orvane::PhotoCore {

/// The input layer of the wrapper family: the number of frames the effect
/// takes. Wrappers name it by its three aliases below.
template <class P, class X, IEffectSettings::InputType Input>
class EffectSettingsInput : public EffectSettingsImpl<P, X>
{
public:
    EffectSettingsInput(const EffectSettingsInput& other) = default;
    EffectSettingsInput(EffectSettingsInput&& other) = default;
    EffectSettingsInput& operator=(const EffectSettingsInput& other) = default;
    EffectSettingsInput& operator=(EffectSettingsInput&& other) = default;

protected:
    using EffectSettingsImpl<P, X>::EffectSettingsImpl;
    ~EffectSettingsInput() override = default;

private:
    IEffectSettings::InputType GetInputType() const override { return Input; }
};

template <class P, class X>
using EffectSettingsOneInput = EffectSettingsInput<P, X, IEffectSettings::ONE_INPUT>;
template <class P, class X>
using EffectSettingsTwoInput = EffectSettingsInput<P, X, IEffectSettings::TWO_INPUTS>;
template <class P, class X>
using EffectSettingsVarInput = EffectSettingsInput<P, X, IEffectSettings::VAR_INPUTS>;

} // namespace Orvane::PhotoCore
