#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Makes the frame look like old film: shaking, darkened corners, grain,
/// scratches and the track of the rollers.
class PROCFRAMEWORK_EXPORT SettingsEffectRetroArtefacts : public SettingsImpl<SettingsEffectRetroArtefacts>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_RETRO_ARTEFACTS"};

    SettingsEffectRetroArtefacts();
    SettingsEffectRetroArtefacts(const SettingsEffectRetroArtefacts&);
    SettingsEffectRetroArtefacts& operator=(const SettingsEffectRetroArtefacts&);
    ~SettingsEffectRetroArtefacts() override;

    bool operator==(const SettingsEffectRetroArtefacts& other) const;

    bool GetShake() const { return m_shake; }
    void SetShake(bool value) { m_shake = value; }
    bool GetVignetting() const { return m_vignetting; }
    void SetVignetting(bool value) { m_vignetting = value; }
    /// Amounts, 0 for none.
    uint32_t GetGrain() const { return m_grain; }
    void SetGrain(uint32_t value) { m_grain = value; }
    uint32_t GetScratches() const { return m_scratches; }
    void SetScratches(uint32_t value) { m_scratches = value; }
    uint32_t GetRollerTrack() const { return m_rollerTrack; }
    void SetRollerTrack(uint32_t value) { m_rollerTrack = value; }

private:
    bool m_shake = false;
    bool m_vignetting = false;
    uint32_t m_grain = 0u;
    uint32_t m_scratches = 0u;
    uint32_t m_rollerTrack = 0u;
};

} // namespace Orvane::Proc
