#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of the chroma and luma denoise: a spatial strength for each of
/// the two, and a temporal one for each that smooths along successive frames.
class PROCFRAMEWORK_EXPORT SettingsEffectDenoiseChromaLuma : public SettingsImpl<SettingsEffectDenoiseChromaLuma>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DENOISE_CHROMA_LUMA"};

    SettingsEffectDenoiseChromaLuma();
    SettingsEffectDenoiseChromaLuma(const SettingsEffectDenoiseChromaLuma&);
    SettingsEffectDenoiseChromaLuma& operator=(const SettingsEffectDenoiseChromaLuma&);
    ~SettingsEffectDenoiseChromaLuma() override;

    /// The doubles within 1e-5.
    bool operator==(const SettingsEffectDenoiseChromaLuma& other) const;

    double GetChromaStrength() const { return m_chromaStrength; }
    void SetChromaStrength(double value) { m_chromaStrength = value; }
    double GetLumaStrength() const { return m_lumaStrength; }
    void SetLumaStrength(double value) { m_lumaStrength = value; }
    double GetChromaStrengthTemporal() const { return m_chromaStrengthTemporal; }
    void SetChromaStrengthTemporal(double value) { m_chromaStrengthTemporal = value; }
    double GetLumaStrengthTemporal() const { return m_lumaStrengthTemporal; }
    void SetLumaStrengthTemporal(double value) { m_lumaStrengthTemporal = value; }

private:
    double m_chromaStrength = 3.0;
    double m_lumaStrength = 4.0;
    double m_chromaStrengthTemporal = 4.5;
    double m_lumaStrengthTemporal = 6.0;
};

} // namespace Orvane::Proc
