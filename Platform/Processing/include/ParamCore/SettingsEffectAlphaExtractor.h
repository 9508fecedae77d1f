#pragma once

#include "ParamCore/Settings.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the alpha extractor, which turns a frame into its alpha
/// channel (one 8-bit plane). It has no values of its own.
class PROCFRAMEWORK_EXPORT SettingsEffectAlphaExtractor : public Settings
{
public:
    inline static const std::string CLASS_ID{"EFFECT_ALPHA_EXTRACTOR"};

    SettingsEffectAlphaExtractor();
    SettingsEffectAlphaExtractor(const SettingsEffectAlphaExtractor&);
    SettingsEffectAlphaExtractor& operator=(const SettingsEffectAlphaExtractor&);
    ~SettingsEffectAlphaExtractor() override;

    const std::string& GetClassId() const override;
    Settings* Clone() const override;
    bool IsEqualTo(const Settings& other) const override;

    bool operator==(const SettingsEffectAlphaExtractor& other) const;
    bool operator!=(const SettingsEffectAlphaExtractor& other) const { return !(*this == other); }
};

} // namespace Orvane::Proc
