#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Edge-preserving guided filter. Its default epsilon 1e-5 lies within the
/// family's zero tolerance, so the default object is empty.
class SETTINGSGLIMMORA_EXPORT SettingsEffectGuidedFilter : public SettingsImpl<SettingsEffectGuidedFilter>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_GUIDED_FILTER"};

    explicit SettingsEffectGuidedFilter(int32_t radius = 10, int32_t depth = -1, double epsilon = 1e-5);
    SettingsEffectGuidedFilter(const SettingsEffectGuidedFilter& other);
    ~SettingsEffectGuidedFilter() override;
    SettingsEffectGuidedFilter& operator=(const SettingsEffectGuidedFilter& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectGuidedFilter& other) const;

    int32_t GetRadius() const { return m_radius; }
    void SetRadius(int32_t radius) { m_radius = radius; }
    int32_t GetDepth() const { return m_depth; }
    void SetDepth(int32_t depth) { m_depth = depth; }
    double GetEpsilon() const { return m_epsilon; }
    void SetEpsilon(double epsilon) { m_epsilon = epsilon; }

private:
    int32_t m_radius = 10;
    int32_t m_depth = -1;
    double m_epsilon = 1e-5;
};

} // namespace Orvane::Proc
