#pragma once

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the alpha inserter, a two-input effect that makes its second
/// frame (one 8-bit plane) the alpha channel of the first. It has no values of
/// its own.
class PROCFRAMEWORK_EXPORT SettingsEffectAlphaInserter : public SettingsImpl<SettingsEffectAlphaInserter>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_ALPHA_INSERTER"};

    SettingsEffectAlphaInserter();
    SettingsEffectAlphaInserter(const SettingsEffectAlphaInserter&);
    SettingsEffectAlphaInserter& operator=(const SettingsEffectAlphaInserter&);
    ~SettingsEffectAlphaInserter() override;

    bool operator==(const SettingsEffectAlphaInserter& other) const;
};

} // namespace Orvane::Proc
