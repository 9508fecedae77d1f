#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Orvane::Proc {

/// Moves every pixel to the position a caller-supplied function gives. Two
/// functions cannot be compared, so two objects never compare equal, not even
/// an object with itself; the effect therefore always counts as changed.
class SETTINGSGLIMMORA_EXPORT SettingsEffectRemapping : public SettingsImpl<SettingsEffectRemapping>
{
public:
    /// Maps a pixel position (x, y) to the source position to read.
    using Function = std::function<std::pair<float, float>(int32_t, int32_t)>;

    inline static const std::string CLASS_ID{"EFFECT_REMAPPING"};

    SettingsEffectRemapping();
    explicit SettingsEffectRemapping(const Function& function);
    SettingsEffectRemapping(const SettingsEffectRemapping& other);
    ~SettingsEffectRemapping() override;
    SettingsEffectRemapping& operator=(const SettingsEffectRemapping& other);

    bool operator==(const SettingsEffectRemapping& other) const;

    const Function& GetFunction() const { return m_function; }
    void SetFunction(const Function& function) { m_function = function; }

private:
    Function m_function;
};

} // namespace Orvane::Proc
