#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Mask/RawDecoderParameters.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the development of a camera RAW file. Keeps the framework's
/// IsEqualTo and IsEmpty.
class SETTINGSGLIMMORA_EXPORT SettingsEffectRawDecoder : public SettingsImpl<SettingsEffectRawDecoder>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_RAW_DECODER"};

    explicit SettingsEffectRawDecoder(const std::string& fileName = std::string(),
                                      const RAW::RawDecoderParameters& parameters = RAW::RawDecoderParameters());
    SettingsEffectRawDecoder(const SettingsEffectRawDecoder& other);
    ~SettingsEffectRawDecoder() override;
    SettingsEffectRawDecoder& operator=(const SettingsEffectRawDecoder& other);

    bool IsEqualTo(const Settings& other) const override { return Settings::IsEqualTo(other); }

    /// File name, then the development parameters.
    bool operator==(const SettingsEffectRawDecoder& other) const;

    const std::string& GetFileName() const { return m_fileName; }
    void SetFileName(const std::string& fileName);
    const RAW::RawDecoderParameters& GetParameters() const { return m_parameters; }
    void SetParameters(const RAW::RawDecoderParameters& parameters) { m_parameters = parameters; }

    void SetWhiteBalance(RAW::WhiteBalance whiteBalance) { m_parameters.whiteBalance = whiteBalance; }
    void SetCustomWhiteBalance(int temperature) { m_parameters.customWhiteBalance = temperature; }
    void SetCustomWhiteBalanceGreen(float green) { m_parameters.customWhiteBalanceGreen = green; }
    void SetUseAutoBrightness(bool use) { m_parameters.useAutoBrightness = use; }
    void SetBrightness(float brightness) { m_parameters.brightness = brightness; }
    void SetUseNoiseReduction(bool use) { m_parameters.useNoiseReduction = use; }
    void SetNoiseTreshold(int threshold) { m_parameters.noiseThreshold = threshold; }
    void SetUseExposure(bool use) { m_parameters.useExposure = use; }
    void SetExposureShift(float shift) { m_parameters.exposureShift = shift; }
    void SetOutputColorSpace(RAW::OutputColorSpace colorSpace) { m_parameters.outputColorSpace = colorSpace; }

private:
    std::string m_fileName;
    RAW::RawDecoderParameters m_parameters;
};

} // namespace Orvane::Proc
