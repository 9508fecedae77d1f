#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of the overcomplete-wavelet denoise: the number of wavelet levels
/// and the shrinking strength of the chroma and of the luma coefficients.
class PROCFRAMEWORK_EXPORT SettingsEffectDenoiseOvercompleteWavelet
    : public SettingsImpl<SettingsEffectDenoiseOvercompleteWavelet>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DENOISE_OVERCOMPLETE_WAVELET"};

    SettingsEffectDenoiseOvercompleteWavelet();
    SettingsEffectDenoiseOvercompleteWavelet(const SettingsEffectDenoiseOvercompleteWavelet&);
    SettingsEffectDenoiseOvercompleteWavelet& operator=(const SettingsEffectDenoiseOvercompleteWavelet&);
    ~SettingsEffectDenoiseOvercompleteWavelet() override;

    /// The doubles within 1e-5, the rest exactly.
    bool operator==(const SettingsEffectDenoiseOvercompleteWavelet& other) const;

    double GetChromaStrength() const { return m_chromaStrength; }
    void SetChromaStrength(double value) { m_chromaStrength = value; }
    double GetLumaStrength() const { return m_lumaStrength; }
    void SetLumaStrength(double value) { m_lumaStrength = value; }
    int GetDepth() const { return m_depth; }
    void SetDepth(int value) { m_depth = value; }

private:
    double m_chromaStrength = 1.0;
    double m_lumaStrength = 1.0;
    int m_depth = 8;
};

} // namespace Orvane::Proc
