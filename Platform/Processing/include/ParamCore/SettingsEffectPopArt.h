#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Repeats the frame in a grid of tiles, each posterised and coloured with
/// another hue.
class PROCFRAMEWORK_EXPORT SettingsEffectPopArt : public SettingsImpl<SettingsEffectPopArt>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_POP_ART"};

    enum DisproportionPolicy : int32_t
    {
        POLICY_CROP = 0,
        POLICY_FIT = 1,
        POLICY_STRETCH = 2,
    };

    SettingsEffectPopArt();
    SettingsEffectPopArt(const SettingsEffectPopArt&);
    SettingsEffectPopArt& operator=(const SettingsEffectPopArt&);
    ~SettingsEffectPopArt() override;

    /// Every field equal, the floating-point ones within 1e-5.
    bool operator==(const SettingsEffectPopArt& other) const;

    double GetSaturation() const { return m_saturation; }
    void SetSaturation(double value) { m_saturation = value; }
    /// The hue step from one tile to the next, in degrees.
    double GetHue() const { return m_hue; }
    void SetHue(double value) { m_hue = value; }
    double GetOffset() const { return m_offset; }
    void SetOffset(double value) { m_offset = value; }
    double GetScale() const { return m_scale; }
    void SetScale(double value) { m_scale = value; }
    /// Brightness levels per tile.
    int GetLevels() const { return m_levels; }
    void SetLevels(int value) { m_levels = value; }
    /// Tiles per column.
    int GetAmountVertical() const { return m_amountVertical; }
    void SetAmountVertical(int value) { m_amountVertical = value; }
    /// Tiles per row.
    int GetAmountHorizontal() const { return m_amountHorizontal; }
    void SetAmountHorizontal(int value) { m_amountHorizontal = value; }
    bool GetInvertScale() const { return m_invertScale; }
    void SetInvertScale(bool value) { m_invertScale = value; }
    /// How a tile meets a frame of other proportions.
    DisproportionPolicy GetDisproportionPolicy() const { return m_disproportionPolicy; }
    void SetDisproportionPolicy(DisproportionPolicy value) { m_disproportionPolicy = value; }

private:
    double m_saturation = 1.0;
    double m_hue = 0.0;
    double m_offset = 0.0;
    double m_scale = 1.0;
    int m_levels = 4;
    int m_amountVertical = 2;
    int m_amountHorizontal = 2;
    bool m_invertScale = false;
    DisproportionPolicy m_disproportionPolicy = POLICY_CROP;
};

} // namespace Orvane::Proc
