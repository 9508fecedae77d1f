#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoBase.h"

#include "Applications/PhotoCore/Core/PhotoCoreShapeInfoBadCast.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/GroupInfo.h"

#include <boost/throw_exception.hpp>

namespace Orvane::PhotoCore {

ShapeInfoBase::ShapeInfoBase(IToolsId::Value tool) : ToolsId(IToolsId::NONE)
{
    toolId = tool;
}

ShapeInfoBase::ShapeInfoBase(const ShapeInfoBase& other)
    : IRefCountable(), ToolsId(other), InfoTypeBase(other), position(other.position)
{
}

ShapeInfoBase::~ShapeInfoBase() = default;

void ShapeInfoBase::Reset()
{
    position.Reset();
    InfoTypeBase::Reset();
}

bool ShapeInfoBase::operator==(const ShapeInfoBase& other) const
{
    return GetShapeType() == other.GetShapeType() && InfoTypeBase::operator==(other) && position == other.position;
}

bool ShapeInfoBase::operator!=(const ShapeInfoBase& other) const
{
    return !(*this == other);
}

ShapeInfoBase& ShapeInfoBase::operator=(const ShapeInfoBase& other)
{
    if (&other != this) {
        InfoTypeBase::operator=(other);
        position = other.position;
    }
    return *this;
}

void ShapeInfoBase::FillStatisticsParams(std::map<std::string, std::string>&) const
{
}

void ShapeInfoBase::Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose)
{
    position.Transpose(transpose);
    RenderingSettings().Transpose(frame, transpose);
}

void ShapeInfoBase::Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame)
{
    RenderingSettings().Resize(oldFrame, newFrame, position);
}

void ShapeInfoBase::Crop(const Conf::FrameInfo& frame, const ROI& roi)
{
    position.Crop(frame, roi);
    RenderingSettings().Crop(frame, roi);
}

void ShapeInfoBase::Shift(const Proc::Geometry::Point<double>& offset)
{
    position += offset;
}

void ShapeInfoBase::MoveTo(const Proc::Geometry::Point<double>& centre)
{
    Shift(Proc::Geometry::Point<double>(centre.x - position.x, centre.y - position.y));
}

bool ShapeInfoBase::In(ShapeType mask) const
{
    if (mask == ShapeType::All)
        return true;
    const ShapeType own = GetShapeType();
    if (mask == ShapeType::Group)
        return own == ShapeType::Group;
    if (own != ShapeType::Group)
        return Intersects(mask, own);
    // A group is of the kinds of its direct children.
    for (const ShapeInfo& child : ToGroupInfo().renderingSettings.Items)
        if (child && Intersects(mask, child->GetShapeType()))
            return true;
    return false;
}

const ShapeInfoBase::CreatorItem& ShapeInfoBase::GetCreatorItem(const std::string& classId)
{
    for (const CreatorItem& item : s_creatorItems)
        if (item.classId == classId)
            return item;
    // Sessions and the clipboard are outside input: a damaged or foreign class
    // id must not reach a creator.
    boost::throw_exception(PhotoCoreException() << TagDescription("Unknown Shape Info type (" + classId + ")!")
                                                << TagCallStack(GetCallStack()),
                           BOOST_CURRENT_LOCATION);
}

const ShapeInfoBase::CreatorItem& ShapeInfoBase::GetCreatorItem(ShapeType type)
{
    for (const CreatorItem& item : s_creatorItems)
        if (item.shapeType == type)
            return item;
    boost::throw_exception(PhotoCoreException() << TagDescription("Unknown Shape Info type ("
                                                                  + std::to_string(static_cast<uint32_t>(type)) + ")!")
                                                << TagCallStack(GetCallStack()),
                           BOOST_CURRENT_LOCATION);
}

void ShapeInfoBase::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    InfoTypeBase::Serialize(serializer);
    ToolsId::Serialize(serializer);
    position.Serialize(serializer);
}

void ShapeInfoBase::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    InfoTypeBase::Deserialize(serializer);
    ToolsId::Deserialize(serializer);
    position.Deserialize(serializer);
}

void ShapeInfoBase::ThrowBadCast(const boost::source_location& location)
{
    boost::throw_exception(PhotoCoreShapeInfoBadCast() << TagCallStack(GetCallStack()), location);
}

// Every kind but the shape's own answers with the bad cast.
#define PHOTOCORE_SHAPE_CAST_FAILS(Kind)                                                                               \
    Kind& ShapeInfoBase::To##Kind()                                                                                    \
    {                                                                                                                  \
        ThrowBadCast(BOOST_CURRENT_LOCATION);                                                                          \
    }                                                                                                                  \
    const Kind& ShapeInfoBase::To##Kind() const                                                                        \
    {                                                                                                                  \
        ThrowBadCast(BOOST_CURRENT_LOCATION);                                                                          \
    }

PHOTOCORE_SHAPE_CAST_FAILS(ArrowInfo)
PHOTOCORE_SHAPE_CAST_FAILS(BalloonInfo)
PHOTOCORE_SHAPE_CAST_FAILS(BorderInfo)
PHOTOCORE_SHAPE_CAST_FAILS(CollageInfo)
PHOTOCORE_SHAPE_CAST_FAILS(EllipseInfo)
PHOTOCORE_SHAPE_CAST_FAILS(ForegroundInfo)
PHOTOCORE_SHAPE_CAST_FAILS(GroupInfo)
PHOTOCORE_SHAPE_CAST_FAILS(LassoInfo)
PHOTOCORE_SHAPE_CAST_FAILS(LineInfo)
PHOTOCORE_SHAPE_CAST_FAILS(MarkerInfo)
PHOTOCORE_SHAPE_CAST_FAILS(PixmapInfo)
PHOTOCORE_SHAPE_CAST_FAILS(RectangleInfo)
PHOTOCORE_SHAPE_CAST_FAILS(ShapedArrowInfo)
PHOTOCORE_SHAPE_CAST_FAILS(TextInfo)
PHOTOCORE_SHAPE_CAST_FAILS(TranscalableImageInfo)

#undef PHOTOCORE_SHAPE_CAST_FAILS

} // namespace Orvane::PhotoCore
