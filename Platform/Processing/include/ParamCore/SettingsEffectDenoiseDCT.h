#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of the DCT denoise: blocks of 2^BlockSizeBits pixels a side,
/// overlapping by OverlapSize pixels, whose coefficients below a threshold of
/// three times Sigma are dropped.
class PROCFRAMEWORK_EXPORT SettingsEffectDenoiseDCT : public SettingsImpl<SettingsEffectDenoiseDCT>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DENOISE_DCT"};

    SettingsEffectDenoiseDCT();
    SettingsEffectDenoiseDCT(const SettingsEffectDenoiseDCT&);
    SettingsEffectDenoiseDCT& operator=(const SettingsEffectDenoiseDCT&);
    ~SettingsEffectDenoiseDCT() override;

    /// The doubles within 1e-5, the rest exactly.
    bool operator==(const SettingsEffectDenoiseDCT& other) const;

    int GetBlockSizeBits() const { return m_blockSizeBits; }
    void SetBlockSizeBits(int value) { m_blockSizeBits = value; }
    int GetOverlapSize() const { return m_overlapSize; }
    void SetOverlapSize(int value) { m_overlapSize = value; }
    double GetSigma() const { return m_sigma; }
    void SetSigma(double value) { m_sigma = value; }

private:
    int m_blockSizeBits = 4;
    int m_overlapSize = 15;
    double m_sigma = 10.0;
};

} // namespace Orvane::Proc
