#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Coloured glass laid over the frame at an opacity of Alpha; 0 leaves the
/// frame as it is.
class SETTINGSGLIMMORA_EXPORT SettingsEffectColoredGlass : public SettingsImpl<SettingsEffectColoredGlass>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_COLORED_GLASS"};

    SettingsEffectColoredGlass();
    SettingsEffectColoredGlass(const SettingsEffectColoredGlass& other);
    ~SettingsEffectColoredGlass() override;
    SettingsEffectColoredGlass& operator=(const SettingsEffectColoredGlass& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectColoredGlass& other) const;

    const Proc::Color& GetColor() const { return m_color; }
    void SetColor(const Proc::Color& color) { m_color = color; }
    int32_t GetAlpha() const { return m_alpha; }
    void SetAlpha(int32_t alpha) { m_alpha = alpha; }

private:
    Proc::Color m_color = Color::Black();
    int32_t m_alpha = 0;
};

} // namespace Orvane::Proc
