#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of the posterize effect, which reduces a picture to a few
/// colours found in it. ColorsNumber is how many (1 to 256); Seed makes the
/// search for them repeatable; with IsPal the result is a palette frame
/// (PIX_FMT_PAL8: each pixel's colour index in plane 0, the colours in the
/// palette), otherwise a frame of the input's format in the found colours.
class PROCFRAMEWORK_EXPORT SettingsEffectPosterize : public SettingsImpl<SettingsEffectPosterize>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_POSTERIZE"};

    /// Sixteen colours, the input's format, seed 0.
    SettingsEffectPosterize();
    SettingsEffectPosterize(const SettingsEffectPosterize&);
    SettingsEffectPosterize& operator=(const SettingsEffectPosterize&);
    ~SettingsEffectPosterize() override;

    /// No colour asked for.
    bool IsEmpty() const override;
    bool operator==(const SettingsEffectPosterize& other) const;

    int GetColorsNumber() const { return m_colorsNumber; }
    void SetColorsNumber(int colorsNumber) { m_colorsNumber = colorsNumber; }
    bool GetIsPal() const { return m_isPal; }
    void SetIsPal(bool isPal) { m_isPal = isPal; }
    int GetSeed() const { return m_seed; }
    void SetSeed(int seed) { m_seed = seed; }

private:
    int m_colorsNumber = 16;
    bool m_isPal = false;
    int m_seed = 0;
};

} // namespace Orvane::Proc
