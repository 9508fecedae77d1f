#include "Applications/PhotoCore/CoreSettings/ShapeInfo/GroupInfo.h"

#include <cmath>

namespace Orvane::PhotoCore {

template class ShapeInfoT<GroupInfoDetails::RenderingType>;

GroupInfo::GroupInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

GroupInfo::GroupInfo(const GroupInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

GroupInfo& GroupInfo::operator=(const GroupInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

GroupInfo::~GroupInfo() = default;

GroupInfo& GroupInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> GroupInfo::Clone() const
{
    return new GroupInfo(*this);
}

GroupInfo& GroupInfo::ToGroupInfo()
{
    return *this;
}

const GroupInfo& GroupInfo::ToGroupInfo() const
{
    return *this;
}

void GroupInfo::Shift(const Proc::Geometry::Point<double>& offset)
{
    ShapeInfoBase::Shift(offset);
    for (ShapeInfo& item : renderingSettings.Items)
        item->Shift(offset);
}

void GroupInfo::Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose)
{
    ShapeInfoBase::Transpose(frame, transpose);
    // Each child goes back to its former offset from the group's centre, in
    // pixels of the image before the turn, turned back by the turn's angle:
    // the group's own angle now carries the turn for all of them.
    const double width = frame.width;
    const double height = frame.height;
    const double groupX = position.x;
    const double groupY = position.y;
    // The frame turns by whole quarter turns, so the children do too.
    const double theta = -transpose.GetRotation() * 90 * 3.141592653589793 / 180.0;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    for (ShapeInfo& item : renderingSettings.Items) {
        const double dx = height * item->position.x - height * groupX;
        const double dy = width * item->position.y - width * groupY;
        const double x = dx * c - dy * s + height * groupX;
        const double y = dx * s + dy * c + width * groupY;
        item->MoveTo(Proc::Geometry::Point<double>(x / height, y / width));
    }
}

boost::intrusive_ptr<ShapeInfoBase> GroupInfo::Create(IToolsId::Value tool)
{
    return new GroupInfo(tool);
}

} // namespace Orvane::PhotoCore
