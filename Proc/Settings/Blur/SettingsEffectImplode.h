#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Implode or explode the centre of the frame by a strength in percent.
class SETTINGSGLIMMORA_EXPORT SettingsEffectImplode : public SettingsImpl<SettingsEffectImplode>
{
public:
    /// Mode 0 pulls the centre in by Strength / 100; any other mode pushes it
    /// out by half that.
    enum Mode : int32_t
    {
        Implode = 0,
        Explode = 1,
    };

    inline static const std::string CLASS_ID{"EFFECT_IMPLODE"};

    explicit SettingsEffectImplode(double strength = 0.0, Mode mode = Mode::Implode);
    SettingsEffectImplode(const SettingsEffectImplode& other);
    ~SettingsEffectImplode() override;
    SettingsEffectImplode& operator=(const SettingsEffectImplode& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectImplode& other) const;

    double GetStrength() const { return m_strength; }
    void SetStrength(double strength) { m_strength = strength; }
    Mode GetMode() const { return m_mode; }
    void SetMode(Mode mode) { m_mode = mode; }

private:
    double m_strength = 0.0;
    Mode m_mode = Mode::Implode;
};

} // namespace Orvane::Proc
