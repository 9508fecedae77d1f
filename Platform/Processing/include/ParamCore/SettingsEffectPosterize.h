#pragma once

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Reduces the frame to a few colours found in it. With IsPal the result is
/// a palette frame (PIX_FMT_PAL8: each pixel's colour index in plane 0, the
/// colours in the palette), otherwise a frame of the input's format in the
/// found colours.
class PROCFRAMEWORK_EXPORT SettingsEffectPosterize : public SettingsImpl<SettingsEffectPosterize>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_POSTERIZE"};

    SettingsEffectPosterize();
    SettingsEffectPosterize(const SettingsEffectPosterize&);
    SettingsEffectPosterize& operator=(const SettingsEffectPosterize&);
    ~SettingsEffectPosterize() override;

    /// No colour asked for.
    bool IsEmpty() const override;
    bool operator==(const SettingsEffectPosterize& other) const;

    int GetColorsNumber() const { return m_colorsNumber; }
    void SetColorsNumber(int value) { m_colorsNumber = value; }
    /// Whether the result is a palette frame of colour indices.
    bool GetIsPal() const { return m_isPal; }
    void SetIsPal(bool value) { m_isPal = value; }
    /// Seed of the colour search, so that a preview and the result match.
    int GetSeed() const { return m_seed; }
    void SetSeed(int value) { m_seed = value; }

private:
    int m_colorsNumber = 8;
    bool m_isPal = false;
    int m_seed = 0;
};

} // namespace Orvane::Proc
