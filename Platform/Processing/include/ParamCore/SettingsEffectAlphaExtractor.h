#pragma once

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the alpha extractor, which turns a frame into its alpha
/// channel (one 8-bit plane). It has no values of its own.
class PROCFRAMEWORK_EXPORT SettingsEffectAlphaExtractor : public SettingsImpl<SettingsEffectAlphaExtractor>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_ALPHA_EXTRACTOR"};

    SettingsEffectAlphaExtractor();
    SettingsEffectAlphaExtractor(const SettingsEffectAlphaExtractor&);
    SettingsEffectAlphaExtractor& operator=(const SettingsEffectAlphaExtractor&);
    ~SettingsEffectAlphaExtractor() override;

    bool operator==(const SettingsEffectAlphaExtractor& other) const;
};

} // namespace Orvane::Proc
