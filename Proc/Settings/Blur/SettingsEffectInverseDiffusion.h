#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Sharpening by inverse diffusion. Algorithm 0 reads only the amplitude, so
/// edge, alpha and sigma count only for the other algorithms. IsEqualTo keeps
/// the base answer; only operator== looks at the fields.
class SETTINGSGLIMMORA_EXPORT SettingsEffectInverseDiffusion : public SettingsImpl<SettingsEffectInverseDiffusion>
{
public:
    enum Algorithm : int32_t
    {
        Basic = 0, ///< amplitude only
        Extended = 1, ///< amplitude with edge, alpha and sigma
    };

    inline static const std::string CLASS_ID{"EFFECT_INVERSE_DIFFUSION"};

    explicit SettingsEffectInverseDiffusion(double amplitude = 0.0);
    SettingsEffectInverseDiffusion(const SettingsEffectInverseDiffusion& other);
    ~SettingsEffectInverseDiffusion() override;
    SettingsEffectInverseDiffusion& operator=(const SettingsEffectInverseDiffusion& other);

    bool IsEqualTo(const Settings& other) const override { return Settings::IsEqualTo(other); }
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectInverseDiffusion& other) const;

    Algorithm GetAlgorithm() const { return m_algorithm; }
    void SetAlgorithm(Algorithm algorithm) { m_algorithm = algorithm; }
    double GetAmplitude() const { return m_amplitude; }
    void SetAmplitude(double amplitude) { m_amplitude = amplitude; }
    double GetEdge() const { return m_edge; }
    void SetEdge(double edge) { m_edge = edge; }
    double GetAlpha() const { return m_alpha; }
    void SetAlpha(double alpha) { m_alpha = alpha; }
    double GetSigma() const { return m_sigma; }
    void SetSigma(double sigma) { m_sigma = sigma; }

private:
    Algorithm m_algorithm = Algorithm::Basic;
    double m_amplitude = 0.0;
    double m_edge = 1.0;
    double m_alpha = 0.0;
    double m_sigma = 0.0;
};

} // namespace Orvane::Proc
