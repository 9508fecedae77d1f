#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Split toning: the shadows are tinted with the first colour and the
/// highlights with the second. The effect always runs, and only operator== looks at
/// the colours: IsEqualTo keeps the base answer.
class SETTINGSGLIMMORA_EXPORT SettingsEffectSplitToning : public SettingsImpl<SettingsEffectSplitToning>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_SPLIT_TONING"};

    SettingsEffectSplitToning();
    SettingsEffectSplitToning(const SettingsEffectSplitToning& other);
    ~SettingsEffectSplitToning() override;
    SettingsEffectSplitToning& operator=(const SettingsEffectSplitToning& other);

    bool IsEqualTo(const Settings& other) const override { return Settings::IsEqualTo(other); }

    bool operator==(const SettingsEffectSplitToning& other) const;

    const Color& GetColorFirst() const { return m_colorFirst; }
    void SetColorFirst(const Color& colorFirst) { m_colorFirst = colorFirst; }
    const Color& GetColorSecond() const { return m_colorSecond; }
    void SetColorSecond(const Color& colorSecond) { m_colorSecond = colorSecond; }

private:
    Color m_colorFirst = Color::Black();
    Color m_colorSecond = Color::White();
};

} // namespace Orvane::Proc
