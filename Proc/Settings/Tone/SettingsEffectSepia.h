#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Sepia toning; a threshold of zero leaves the frame as it is.
class SETTINGSGLIMMORA_EXPORT SettingsEffectSepia : public SettingsImpl<SettingsEffectSepia>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_SEPIA"};

    SettingsEffectSepia();
    SettingsEffectSepia(const SettingsEffectSepia& other);
    ~SettingsEffectSepia() override;
    SettingsEffectSepia& operator=(const SettingsEffectSepia& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectSepia& other) const;

    double GetThreshold() const { return m_threshold; }
    void SetThreshold(double threshold) { m_threshold = threshold; }

private:
    double m_threshold = 0.0;
};

} // namespace Orvane::Proc
