#include "Applications/PhotoCore/CoreSettings/ShapeInfo/PixmapInfoRenderingType.h"

#include "Applications/PhotoCore/Core/IsNearlyEqual.h"
#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"

namespace Orvane::PhotoCore::PixmapInfoDetails {

using SerializeNames::Keys;

namespace {

constexpr Proc::Color kDefaultShadowColor(0, 0, 0, 255);
constexpr double kDefaultShadowIntensity = 0.25;

} // namespace

RenderingType::RenderingType() = default;
RenderingType::RenderingType(const RenderingType& other) = default;
RenderingType::RenderingType(RenderingType&& other) noexcept = default;
RenderingType& RenderingType::operator=(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(RenderingType&& other) noexcept = default;
RenderingType::~RenderingType() = default;

bool RenderingType::operator==(const RenderingType& other) const
{
    return RenderingTypeBase::operator==(other) && RenderingTypeLineBase::operator==(other)
           && RoundingEnabled == other.RoundingEnabled && IsNearlyEqual(RoundingRadius, other.RoundingRadius)
           && Shadow == other.Shadow && ShadowColor == other.ShadowColor
           && IsNearlyEqual(ShadowIntensity, other.ShadowIntensity) && ShadowOffsetX == other.ShadowOffsetX
           && ShadowOffsetY == other.ShadowOffsetY && Opacity == other.Opacity;
}

void RenderingType::Transpose(const Conf::FrameInfo&, const Proc::SettingsEffectTranspose&)
{
}

void RenderingType::Resize(const Conf::FrameInfo&, const Conf::FrameInfo&, PositionType&)
{
}

void RenderingType::Crop(const Conf::FrameInfo&, const ROI&)
{
}

void RenderingType::FillStatisticsParams(std::map<std::string, std::string>& params) const
{
    using Statistics = IStatisticsEventHandler;
    RenderingTypeBase::FillStatisticsParams(params);
    params[Statistics::KEY_PASTE_SHADOW] = Statistics::GetFlagValue(Shadow);
    params[Statistics::KEY_PASTE_SHADOW_ANGLE_CHANGE] =
        Statistics::GetFlagValue(ShadowOffsetX != 1 || ShadowOffsetY != 1);
    params[Statistics::KEY_PASTE_SHADOW_BLUR_CHANGE] =
        Statistics::GetFlagValue(!IsNearlyEqual(ShadowIntensity, kDefaultShadowIntensity));
    params[Statistics::KEY_PASTE_SHADOW_COLOUR_CHANGE] = Statistics::GetFlagValue(ShadowColor != kDefaultShadowColor);
    params[Statistics::KEY_PASTE_OPACITY_CHANGE] = Statistics::GetFlagValue(Opacity != 255);
    params[Statistics::KEY_PASTE_ROUNDED_CORNERS] =
        Statistics::GetFlagValue(RoundingEnabled && !IsNearlyEqual(RoundingRadius, 0.0));
}

void RenderingType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    RenderingTypeBase::Serialize(serializer);
    SerializeStroke(serializer);
    serializer->Set(Keys::OPACITY, Opacity);
    serializer->Set(Keys::ROUNDING_ENABLED, RoundingEnabled);
    serializer->Set(Keys::ROUNDING_RADIUS, RoundingRadius);
    serializer->Set(Keys::SHADOW, Shadow);
    serializer->Set(Keys::SHADOW_COLOR, ShadowColor.rgba());
    serializer->Set(Keys::SHADOW_INTENSITY, ShadowIntensity);
    serializer->Set(Keys::SHADOW_OFFSET_X, ShadowOffsetX);
    serializer->Set(Keys::SHADOW_OFFSET_Y, ShadowOffsetY);
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    RenderingTypeBase::Deserialize(serializer);
    DeserializeStroke(serializer);
    Opacity = serializer->Get(Keys::OPACITY, Opacity);
    RoundingEnabled = serializer->Get(Keys::ROUNDING_ENABLED, RoundingEnabled);
    RoundingRadius = serializer->Get(Keys::ROUNDING_RADIUS, RoundingRadius);
    Shadow = serializer->Get(Keys::SHADOW, Shadow);
    ShadowColor = Proc::Color::FromRGBA(serializer->Get(Keys::SHADOW_COLOR, ShadowColor.rgba()));
    ShadowIntensity = serializer->Get(Keys::SHADOW_INTENSITY, ShadowIntensity);
    ShadowOffsetX = serializer->Get(Keys::SHADOW_OFFSET_X, ShadowOffsetX);
    ShadowOffsetY = serializer->Get(Keys::SHADOW_OFFSET_Y, ShadowOffsetY);
}

} // namespace Orvane::PhotoCore::PixmapInfoDetails
