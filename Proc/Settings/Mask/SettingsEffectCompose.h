#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of the composition of two frames by one operator.
class SETTINGSGLIMMORA_EXPORT SettingsEffectCompose : public SettingsImpl<SettingsEffectCompose>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_COMPOSE"};

    /// The composition operator of the framework's compose effect; only the
    /// values are fixed, any other value of the effect may be stored.
    enum Operator : int32_t
    {
        Undefined = -1,
        Sketch = 8, ///< the operator the pencil sketch composes with
    };

    explicit SettingsEffectCompose(Operator op = Undefined);
    SettingsEffectCompose(const SettingsEffectCompose& other);
    ~SettingsEffectCompose() override;
    SettingsEffectCompose& operator=(const SettingsEffectCompose& other);

    bool operator==(const SettingsEffectCompose& other) const;

    Operator GetOperator() const { return m_operator; }
    void SetOperator(Operator op) { m_operator = op; }

private:
    Operator m_operator;
};

} // namespace Orvane::Proc
