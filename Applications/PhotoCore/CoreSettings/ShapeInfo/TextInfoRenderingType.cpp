#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfoRenderingType.h"

#include "Applications/PhotoCore/Core/IsNearlyEqual.h"
#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

#include <climits>

namespace Orvane::PhotoCore::TextInfoDetails {

using SerializeNames::Keys;

namespace {

constexpr int32_t kMinFontSize = 10;

/// The font size a scaled size truncates to. Floating steps leave a size a
/// hair below the whole number it stands for (300 as 299.99999999999994), so
/// it is nudged up before truncating.
int32_t TruncatedFontSize(double size)
{
    const double nudged = size + 1e-9;
    if (!(nudged >= kMinFontSize)) // NaN included
        return kMinFontSize;
    if (nudged >= double(INT32_MAX))
        return INT32_MAX;
    return static_cast<int32_t>(nudged);
}

/// The low 8 bits of a stored opacity.
uint8_t Alpha(int32_t opacity)
{
    return static_cast<uint8_t>(opacity & 0xFF);
}

} // namespace

RenderingType::RenderingType() = default;
RenderingType::RenderingType(const RenderingType& other) = default;
RenderingType::RenderingType(RenderingType&& other) noexcept = default;
RenderingType& RenderingType::operator=(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(RenderingType&& other) noexcept = default;
RenderingType::~RenderingType() = default;

bool RenderingType::IsEqualSize(const RenderingType& other) const
{
    return RenderingTypeBase::IsEqualSize(other) && Text == other.Text && TextAlignment == other.TextAlignment
           && Font == other.Font && FontSize == other.FontSize && FontEffects == other.FontEffects
           && IsNearlyEqual(OutlineSize, other.OutlineSize) && OutlineStyle == other.OutlineStyle
           && OutlineDashPattern == other.OutlineDashPattern && IsNearlyEqual(BorderSize, other.BorderSize)
           && IsNearlyEqual(Direction, other.Direction) && Deformation == other.Deformation
           && IsNearlyEqual(DeformationStrength, other.DeformationStrength);
}

bool RenderingType::operator==(const RenderingType& other) const
{
    return RenderingTypeBase::operator==(other) && IsEqualSize(other) && BorderColor == other.BorderColor
           && BackgroundColor == other.BackgroundColor && IsNearlyEqual(LayoutWidth, other.LayoutWidth)
           && IsNearlyEqual(LayoutHeight, other.LayoutHeight);
}

bool RenderingType::operator!=(const RenderingType& other) const
{
    return !(*this == other);
}

void RenderingType::Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, PositionType& position)
{
    const double oldWidth = oldFrame.width;
    const double newWidth = newFrame.width;
    // A text read from storage has not been laid out yet (its width is 0, and
    // the block's share of the image would be 0 / 0): it is scaled through a
    // block one pixel wide, which stretches as the laid-out block would.
    const double layoutWidth = LayoutWidth != 0.0 ? LayoutWidth : 1.0;
    double relativeWidth = layoutWidth / oldWidth;
    double relativeHeight = 0.0;
    unsigned int unusedSize = static_cast<unsigned int>(FontSize);
    ResizeImpl(oldFrame, newFrame, relativeWidth, relativeHeight, position, unusedSize);
    FontSize = TruncatedFontSize((FontSize / (oldWidth * (layoutWidth / oldWidth))) * relativeWidth * newWidth);
    LayoutWidth = 0.0;
    LayoutHeight = 0.0;
}

void RenderingType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    RenderingTypeBase::Serialize(serializer);
    serializer->Set(Keys::TEXT, Text);
    serializer->Set(Keys::TEXT_ALIGNMENT, TextAlignment);
    serializer->Set(Keys::FONT, Font);
    serializer->Set(Keys::FONT_SIZE, FontSize);
    serializer->Set(Keys::FONT_EFFECTS, FontEffects);
    serializer->Set(Keys::OUTLINE_SIZE, OutlineSize);
    serializer->Set(Keys::OUTLINE_STYLE, OutlineStyle);
    serializer->Set(Keys::BORDER_SIZE, BorderSize);
    serializer->Set(Keys::BORDER_COLOR, BorderColor.rgba());
    serializer->Set(Keys::BACKGROUND_COLOR, BackgroundColor.rgba());
    serializer->Set(Keys::DIRECTION, Direction);
    serializer->Set(Keys::DEFORMATION, Deformation);
    serializer->Set(Keys::DEFORMATION_STRENGTH, DeformationStrength);
    if (!OutlineDashPattern.empty()) {
        const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> pattern =
            serializer->CreateCollection(Keys::OUTLINE_DASH_PATTERN);
        for (const double value : OutlineDashPattern)
            pattern->Add()->Set(Keys::VALUE, value);
    }
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    RenderingTypeBase::Deserialize(serializer);
    Text = serializer->Get(Keys::TEXT, Text);
    TextAlignment = serializer->Get(Keys::TEXT_ALIGNMENT, TextAlignment);
    Font = serializer->Get(Keys::FONT, Font);
    FontSize = serializer->Get(Keys::FONT_SIZE, FontSize);
    FontEffects = serializer->Get(Keys::FONT_EFFECTS, FontEffects);
    OutlineSize = serializer->Get(Keys::OUTLINE_SIZE, OutlineSize);
    OutlineStyle = serializer->Get(Keys::OUTLINE_STYLE, OutlineStyle);
    BorderSize = serializer->Get(Keys::BORDER_SIZE, BorderSize);
    BorderColor = Proc::Color::FromRGBA(serializer->Get(Keys::BORDER_COLOR, BorderColor.rgba()));
    BackgroundColor = Proc::Color::FromRGBA(serializer->Get(Keys::BACKGROUND_COLOR, BackgroundColor.rgba()));
    Direction = serializer->Get(Keys::DIRECTION, Direction);
    Deformation = serializer->Get(Keys::DEFORMATION, Deformation);
    DeformationStrength = serializer->Get(Keys::DEFORMATION_STRENGTH, DeformationStrength);
    if (const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> pattern =
            serializer->GetCollection(Keys::OUTLINE_DASH_PATTERN)) {
        const uint64_t count = pattern->Count();
        for (uint64_t i = 0; i < count; ++i)
            OutlineDashPattern.push_back(pattern->GetItem(i)->Get(Keys::VALUE, 0.0));
    }

    // Texts of older versions.
    if (serializer->HasKey(Keys::TEXT_COLOR)) {
        Color = Proc::Color::FromRGBA(serializer->Get(Keys::TEXT_COLOR, Color.rgba()));
        BorderSize /= 5.0;
    }
    if (serializer->HasKey(Keys::OPACITY)) {
        const uint8_t alpha = Alpha(serializer->Get(Keys::OPACITY, int32_t(255)));
        Color.a = alpha;
        OutlineColor.a = alpha;
    }
    if (serializer->HasKey(Keys::BORDER_OPACITY))
        BorderColor.a = Alpha(serializer->Get(Keys::BORDER_OPACITY, int32_t(255)));
    if (serializer->HasKey(Keys::BACKGROUND_OPACITY))
        BackgroundColor.a = Alpha(serializer->Get(Keys::BACKGROUND_OPACITY, int32_t(255)));
}

} // namespace Orvane::PhotoCore::TextInfoDetails
