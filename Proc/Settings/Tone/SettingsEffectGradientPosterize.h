#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Posterisation onto a gradient of the given number of colours.
class SETTINGSGLIMMORA_EXPORT SettingsEffectGradientPosterize : public SettingsImpl<SettingsEffectGradientPosterize>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_GRADIENT_POSTERIZE"};

    SettingsEffectGradientPosterize();
    SettingsEffectGradientPosterize(const SettingsEffectGradientPosterize& other);
    ~SettingsEffectGradientPosterize() override;
    SettingsEffectGradientPosterize& operator=(const SettingsEffectGradientPosterize& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectGradientPosterize& other) const;

    uint8_t GetColorCount() const { return m_colorCount; }
    void SetColorCount(uint8_t colorCount) { m_colorCount = colorCount; }

private:
    uint8_t m_colorCount = 0;
};

} // namespace Orvane::Proc
