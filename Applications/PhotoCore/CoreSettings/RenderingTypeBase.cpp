#include "Applications/PhotoCore/CoreSettings/RenderingTypeBase.h"

#include "Applications/PhotoCore/Core/IsNearlyEqual.h"
#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoBase.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"

namespace Orvane::PhotoCore {

using SerializeNames::Keys;

namespace {

// The framework's opacity codes: white as it is shown, black as it covers.
constexpr Proc::Color kDefaultColor = Proc::Color::White(0);
constexpr Proc::Color kDefaultOutlineColor = Proc::Color::Black(1);

} // namespace

RenderingTypeBase::RenderingTypeBase()
    : Color(kDefaultColor),
      OutlineColor(kDefaultOutlineColor),
      DefaultColor(kDefaultColor),
      DefaultOutlineColor(kDefaultOutlineColor)
{
}

RenderingTypeBase::RenderingTypeBase(const RenderingTypeBase& other) = default;
RenderingTypeBase::RenderingTypeBase(RenderingTypeBase&& other) noexcept = default;
RenderingTypeBase& RenderingTypeBase::operator=(const RenderingTypeBase& other) = default;
RenderingTypeBase& RenderingTypeBase::operator=(RenderingTypeBase&& other) noexcept = default;
RenderingTypeBase::~RenderingTypeBase() = default;

bool RenderingTypeBase::operator==(const RenderingTypeBase& other) const
{
    return Color == other.Color && OutlineColor == other.OutlineColor && IsEqualSize(other);
}

bool RenderingTypeBase::IsEqualSize(const RenderingTypeBase& other) const
{
    return Scale == other.Scale && Shear == other.Shear && Projection == other.Projection
           && IsNearlyEqual(ProjectionFactor, other.ProjectionFactor);
}

void RenderingTypeBase::Reset()
{
    Color = DefaultColor;
    OutlineColor = DefaultOutlineColor;
    Scale.Reset();
    Shear.Reset();
    Projection.Reset();
    ProjectionFactor = 1.0;
}

void RenderingTypeBase::Remove(ShapeInfoBase& shape, bool /*clearTool*/)
{
    shape.visible = false;
    shape.SetSaved(false);
}

bool RenderingTypeBase::IsSaved(bool saved) const
{
    return saved;
}

void RenderingTypeBase::Transpose(const Conf::FrameInfo&, const Proc::SettingsEffectTranspose&)
{
}

void RenderingTypeBase::Resize(const Conf::FrameInfo&, const Conf::FrameInfo&, PositionType&)
{
}

void RenderingTypeBase::Crop(const Conf::FrameInfo&, const ROI&)
{
}

void RenderingTypeBase::FillStatisticsParams(std::map<std::string, std::string>& params) const
{
    params[IStatisticsEventHandler::KEY_SHAPE_OUTLINE_COLOR_CHANGE] =
        IStatisticsEventHandler::GetFlagValue(OutlineColor != DefaultOutlineColor);
}

void RenderingTypeBase::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    const bool all = serializer->Settings().writeDefaultValues;
    if (all || Color != DefaultColor)
        serializer->Set(Keys::COLOR, Color.rgba());
    if (all || OutlineColor != DefaultOutlineColor)
        serializer->Set(Keys::OUTLINE_COLOR, OutlineColor.rgba());
    if (all || !IsNearlyEqual(ProjectionFactor, 1.0))
        serializer->Set(Keys::PROJECTION_FACTOR, ProjectionFactor);
    if (all || !Scale.isDefault())
        serializer->Set(Keys::SCALE, Scale);
    if (all || !Projection.isDefault())
        serializer->Set(Keys::PROJECTION, Projection);
    if (all || !Shear.isDefault())
        serializer->Set(Keys::SHEAR, Shear);
}

void RenderingTypeBase::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    Color = Proc::Color::FromRGBA(serializer->Get(Keys::COLOR, Color.rgba()));
    OutlineColor = Proc::Color::FromRGBA(serializer->Get(Keys::OUTLINE_COLOR, OutlineColor.rgba()));
    ProjectionFactor = serializer->Get(Keys::PROJECTION_FACTOR, ProjectionFactor);
    serializer->Get(Keys::SCALE, Scale);
    serializer->Get(Keys::PROJECTION, Projection);
    serializer->Get(Keys::SHEAR, Shear);
}

} // namespace Orvane::PhotoCore
