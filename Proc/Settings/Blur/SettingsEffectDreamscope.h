#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Style transfer by a stored model. Only the model's name, its 64-bit flag and
/// the working size decide the result's identity; the file suffix and the
/// denoise parameters are not compared.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDreamscope : public SettingsImpl<SettingsEffectDreamscope>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DREAMSCOPE"};

    SettingsEffectDreamscope();
    SettingsEffectDreamscope(const SettingsEffectDreamscope& other);
    ~SettingsEffectDreamscope() override;
    SettingsEffectDreamscope& operator=(const SettingsEffectDreamscope& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectDreamscope& other) const;

    std::string GetModelName() const { return m_modelName; }
    void SetModelName(const std::string& modelName) { m_modelName = modelName; }
    std::string GetModelSuffix() const { return m_modelSuffix; }
    void SetModelSuffix(const std::string& modelSuffix) { m_modelSuffix = modelSuffix; }
    bool GetModel64Bit() const { return m_model64Bit; }
    void SetModel64Bit(bool model64Bit) { m_model64Bit = model64Bit; }
    int32_t GetWorkingSize() const { return m_workingSize; }
    void SetWorkingSize(int32_t workingSize) { m_workingSize = workingSize; }
    int32_t GetDenoiseChroma() const { return m_denoiseChroma; }
    void SetDenoiseChroma(int32_t denoiseChroma) { m_denoiseChroma = denoiseChroma; }
    double GetDenoiseBlurRadius() const { return m_denoiseBlurRadius; }
    void SetDenoiseBlurRadius(double denoiseBlurRadius) { m_denoiseBlurRadius = denoiseBlurRadius; }
    int32_t GetDenoiseBlurSigma() const { return m_denoiseBlurSigma; }
    void SetDenoiseBlurSigma(int32_t denoiseBlurSigma) { m_denoiseBlurSigma = denoiseBlurSigma; }

private:
    std::string m_modelName;
    std::string m_modelSuffix = ".t7";
    bool m_model64Bit = true;
    int32_t m_workingSize = 768;
    int32_t m_denoiseChroma = 30;
    double m_denoiseBlurRadius = 5.0;
    int32_t m_denoiseBlurSigma = 10;
};

} // namespace Orvane::Proc
