#pragma once

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the channel mixer: each output channel is a weighted sum of
/// the four input channels. The weight XY is the share of input channel Y in
/// output channel X (RG: how much green goes into red); the weights of one
/// output channel need not add up to 1. The default is the identity: RR, GG,
/// BB and AA 1, all others 0.
class PROCFRAMEWORK_EXPORT SettingsEffectColorChannelMixer : public SettingsImpl<SettingsEffectColorChannelMixer>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_COLOR_CHANNEL_MIXER"};

    SettingsEffectColorChannelMixer();
    SettingsEffectColorChannelMixer(const SettingsEffectColorChannelMixer&);
    SettingsEffectColorChannelMixer& operator=(const SettingsEffectColorChannelMixer&);
    ~SettingsEffectColorChannelMixer() override;

    /// Every weight within 1e-5.
    bool operator==(const SettingsEffectColorChannelMixer& other) const;

    double GetRR() const { return m_weights[0]; }
    void SetRR(double weight) { m_weights[0] = weight; }
    double GetRG() const { return m_weights[1]; }
    void SetRG(double weight) { m_weights[1] = weight; }
    double GetRB() const { return m_weights[2]; }
    void SetRB(double weight) { m_weights[2] = weight; }
    double GetRA() const { return m_weights[3]; }
    void SetRA(double weight) { m_weights[3] = weight; }
    double GetGR() const { return m_weights[4]; }
    void SetGR(double weight) { m_weights[4] = weight; }
    double GetGG() const { return m_weights[5]; }
    void SetGG(double weight) { m_weights[5] = weight; }
    double GetGB() const { return m_weights[6]; }
    void SetGB(double weight) { m_weights[6] = weight; }
    double GetGA() const { return m_weights[7]; }
    void SetGA(double weight) { m_weights[7] = weight; }
    double GetBR() const { return m_weights[8]; }
    void SetBR(double weight) { m_weights[8] = weight; }
    double GetBG() const { return m_weights[9]; }
    void SetBG(double weight) { m_weights[9] = weight; }
    double GetBB() const { return m_weights[10]; }
    void SetBB(double weight) { m_weights[10] = weight; }
    double GetBA() const { return m_weights[11]; }
    void SetBA(double weight) { m_weights[11] = weight; }
    double GetAR() const { return m_weights[12]; }
    void SetAR(double weight) { m_weights[12] = weight; }
    double GetAG() const { return m_weights[13]; }
    void SetAG(double weight) { m_weights[13] = weight; }
    double GetAB() const { return m_weights[14]; }
    void SetAB(double weight) { m_weights[14] = weight; }
    double GetAA() const { return m_weights[15]; }
    void SetAA(double weight) { m_weights[15] = weight; }

private:
    /// Row by row: the weights of red, green, blue and alpha out of R, G, B, A.
    double m_weights[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

} // namespace Orvane::Proc
