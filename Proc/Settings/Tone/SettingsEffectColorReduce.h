#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Takes one colour channel out of the pixels in which it dominates. The
/// effect always runs.
class SETTINGSGLIMMORA_EXPORT SettingsEffectColorReduce : public SettingsImpl<SettingsEffectColorReduce>
{
public:
    /// The channel that is reduced.
    enum ReducedColor : int32_t
    {
        Red = 0,
        Green = 1,
        Blue = 2,
    };

    inline static const std::string CLASS_ID{"EFFECT_COLOR_REDUCE"};

    SettingsEffectColorReduce();
    SettingsEffectColorReduce(const SettingsEffectColorReduce& other);
    ~SettingsEffectColorReduce() override;
    SettingsEffectColorReduce& operator=(const SettingsEffectColorReduce& other);

    bool operator==(const SettingsEffectColorReduce& other) const;

    double GetThreshold() const { return m_threshold; }
    void SetThreshold(double threshold) { m_threshold = threshold; }
    ReducedColor GetReducedColor() const { return m_reducedColor; }
    void SetReducedColor(ReducedColor reducedColor) { m_reducedColor = reducedColor; }

private:
    double m_threshold = 1.2;
    ReducedColor m_reducedColor = ReducedColor::Red;
};

} // namespace Orvane::Proc
