#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Greyscale conversion by one of several formulas; method 0 keeps the
/// colours.
class SETTINGSGLIMMORA_EXPORT SettingsEffectGrayscale : public SettingsImpl<SettingsEffectGrayscale>
{
public:
    /// How the grey value of a pixel is formed.
    enum Method : int32_t
    {
        None = 0, ///< no conversion
        Luminosity = 1, ///< weighted by the BT.601 luma weights
        Average = 2, ///< mean of the three channels
        Lightness = 3, ///< mean of the largest and the smallest channel
    };

    inline static const std::string CLASS_ID{"EFFECT_GRAYSCALE"};

    explicit SettingsEffectGrayscale(Method method = Method::None);
    SettingsEffectGrayscale(const SettingsEffectGrayscale& other);
    ~SettingsEffectGrayscale() override;
    SettingsEffectGrayscale& operator=(const SettingsEffectGrayscale& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectGrayscale& other) const;

    Method GetMethod() const { return m_method; }
    void SetMethod(Method method) { m_method = method; }

private:
    Method m_method = Method::None;
};

} // namespace Orvane::Proc
