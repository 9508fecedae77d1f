#pragma once

#include "SettingsGlimmoraExport.h"

#include <cstdint>

namespace Orvane::Proc::RAW {

enum WhiteBalance : int32_t
{
    WhiteBalanceAuto = 0,
    WhiteBalanceCamera = 1, ///< as recorded by the camera
    WhiteBalanceCustom = 2, ///< the custom colour temperature and green
};

enum OutputColorSpace : int32_t
{
    ColorSpaceRaw = 0,
    ColorSpaceSRGB = 1,
    ColorSpaceAdobeRGB = 2,
    ColorSpaceWideGamut = 3,
    ColorSpaceProPhoto = 4,
    ColorSpaceXYZ = 5,
};

/// The development parameters of a camera RAW file: a plain value record.
struct SETTINGSGLIMMORA_EXPORT RawDecoderParameters
{
    WhiteBalance whiteBalance = WhiteBalanceCamera;
    /// A colour temperature, in kelvin.
    int customWhiteBalance = 6500;
    float customWhiteBalanceGreen = 1.0f;
    bool useAutoBrightness = true;
    float brightness = 1.0f;
    bool useNoiseReduction = false;
    int noiseThreshold = 0;
    bool useExposure = false;
    float exposureShift = 1.0f;
    OutputColorSpace outputColorSpace = ColorSpaceSRGB;

    RawDecoderParameters();
    RawDecoderParameters(const RawDecoderParameters& other);
    RawDecoderParameters& operator=(const RawDecoderParameters& other);
    ~RawDecoderParameters();

    /// The three float values within 1e-5 (single precision), the rest exactly.
    bool operator==(const RawDecoderParameters& other) const;
    bool operator!=(const RawDecoderParameters& other) const;
};

} // namespace Orvane::Proc::RAW
