#include "Proc/Settings/Mask/RawDecoderParameters.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc::RAW {

RawDecoderParameters::RawDecoderParameters() = default;
RawDecoderParameters::RawDecoderParameters(const RawDecoderParameters& other) = default;
RawDecoderParameters& RawDecoderParameters::operator=(const RawDecoderParameters& other) = default;
RawDecoderParameters::~RawDecoderParameters() = default;

bool RawDecoderParameters::operator==(const RawDecoderParameters& other) const
{
    using FamilyComparison::IsEqual;
    return IsEqual(brightness, other.brightness) && customWhiteBalance == other.customWhiteBalance
           && IsEqual(customWhiteBalanceGreen, other.customWhiteBalanceGreen)
           && IsEqual(exposureShift, other.exposureShift) && noiseThreshold == other.noiseThreshold
           && outputColorSpace == other.outputColorSpace && useAutoBrightness == other.useAutoBrightness
           && useExposure == other.useExposure && useNoiseReduction == other.useNoiseReduction
           && whiteBalance == other.whiteBalance;
}

bool RawDecoderParameters::operator!=(const RawDecoderParameters& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc::RAW
