#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/GroupInfoRenderingType.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<GroupInfoDetails::RenderingType>;

/// Several shapes made into one. The group owns its children: every copy clones
/// them. It moves and crops them with itself, and on a quarter turn re-places
/// them so that its own angle carries the turn.
class GLIMMORAPHOTOCORE_EXPORT GroupInfo : public ShapeInfoT<GroupInfoDetails::RenderingType>
{
public:
    explicit GroupInfo(IToolsId::Value tool);
    GroupInfo(const GroupInfo& other);
    GroupInfo& operator=(const GroupInfo& other);
    ~GroupInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    GroupInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    GroupInfo& ToGroupInfo() override;
    const GroupInfo& ToGroupInfo() const override;

    /// Moves the group and every child, grandchildren included.
    void Shift(const Proc::Geometry::Point<double>& offset) override;
    /// Turns the group's position and angle, and keeps each child at its
    /// former offset in pixels from the group's centre; the children's own
    /// angles stay.
    void Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose) override;

    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
