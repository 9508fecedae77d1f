#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <map>
#include <string>

namespace Orvane::Proc {

/// Gradient map: colour stops keyed by luma level (0 to 255), kept in
/// ascending key order.
class SETTINGSGLIMMORA_EXPORT SettingsEffectGradient : public SettingsImpl<SettingsEffectGradient>
{
public:
    using GradientMap = std::map<uint8_t, Color>;
    /// One colour stop: a level and its colour.
    using Stop = GradientMap::value_type;

    inline static const std::string CLASS_ID{"EFFECT_GRADIENT"};

    SettingsEffectGradient();
    explicit SettingsEffectGradient(const Stop& stop);
    explicit SettingsEffectGradient(const GradientMap& gradient);
    SettingsEffectGradient(const SettingsEffectGradient& other);
    ~SettingsEffectGradient() override;
    SettingsEffectGradient& operator=(const SettingsEffectGradient& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectGradient& other) const;

    const GradientMap& GetGradient() const { return m_gradient; }
    void SetGradient(const GradientMap& gradient) { m_gradient = gradient; }

    /// Adds one stop; a level that already has a stop keeps its colour.
    SettingsEffectGradient& AddGradient(const Stop& stop);

private:
    GradientMap m_gradient;
};

} // namespace Orvane::Proc
