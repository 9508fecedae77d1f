#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>

namespace Orvane::PhotoCore {

/// One value for diagnostics, 0 unless set.
class GLIMMORAPHOTOCORE_EXPORT SettingsDebugInfo
{
public:
    SettingsDebugInfo();

    int32_t GetValue() const { return m_value; }
    void SetValue(int32_t value) { m_value = value; }

private:
    int32_t m_value = 0;
};

} // namespace Orvane::PhotoCore
