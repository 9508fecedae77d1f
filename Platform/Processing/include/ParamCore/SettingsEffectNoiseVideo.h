#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>

namespace Orvane::Proc {

/// Adds noise to a frame: Gaussian noise of sigma strength / 2 (method 0),
/// or uniform noise within +-strength (method 1), on every colour sample;
/// the same seed gives the same noise.
class PROCFRAMEWORK_EXPORT SettingsEffectNoiseVideo : public SettingsImpl<SettingsEffectNoiseVideo>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_NOISE_VIDEO"};

    enum Method : int32_t
    {
        METHOD_GAUSSIAN = 0,
        METHOD_UNIFORM = 1,
    };

    /// Strength 0 (no noise), Gaussian noise, seed 0.
    SettingsEffectNoiseVideo();
    SettingsEffectNoiseVideo(int strength, Method method);
    SettingsEffectNoiseVideo(const SettingsEffectNoiseVideo&);
    SettingsEffectNoiseVideo& operator=(const SettingsEffectNoiseVideo&);
    ~SettingsEffectNoiseVideo() override;

    /// Strength 0 adds no noise.
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectNoiseVideo& other) const;

    /// Seed of the noise generator, so that a preview and the final result match.
    int GetSeed() const { return m_seed; }
    void SetSeed(int seed) { m_seed = seed; }
    int GetStrength() const { return m_strength; }
    void SetStrength(int strength) { m_strength = strength; }
    Method GetMethod() const { return m_method; }
    void SetMethod(Method method) { m_method = method; }

private:
    int m_seed = 0;
    int m_strength = 0;
    Method m_method = METHOD_GAUSSIAN;
};

} // namespace Orvane::Proc
