#pragma once

#include "Applications/PhotoCore/CoreSettings/RenderingTypeBase.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "GlimmoraPhotoCoreExport.h"

#include <vector>

namespace Orvane::PhotoCore::GroupInfoDetails {

/// The children of a group, in order. The record owns them outright: a copy
/// clones every child and never shares one with its source. Stored after the
/// common rendering keys as the collection "Items", one item per child holding
/// the child as the object "Item" (its class id beside its keys).
class GLIMMORAPHOTOCORE_EXPORT RenderingType : public RenderingTypeBase
{
public:
    static constexpr ShapeType SHAPE_TYPE = ShapeType::Group;
    /// How many groups may stand inside one another in stored data; deeper
    /// nesting is refused, since sessions and clipboard data come from outside.
    static constexpr int MAX_READ_DEPTH = 32;

    std::vector<ShapeInfo> Items;

    RenderingType();
    /// Clones the children.
    RenderingType(const RenderingType& other);
    /// Drops the held children and clones the other's.
    RenderingType& operator=(const RenderingType& other);
    ~RenderingType() override;

    /// The common rendering fields and equal children in the same order.
    bool operator==(const RenderingType& other) const;

    /// Turns each child with the image but keeps its angle: the group's angle
    /// carries the turn.
    void Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose) override;
    /// Resizes each child; the group's position is not used.
    void Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, PositionType& position) override;
    /// Crops each child.
    void Crop(const Conf::FrameInfo& frame, const ROI& roi) override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Appends the stored children after those held. A missing collection, or
    /// an item without "Item", adds nothing; a class id no kind has, or groups
    /// nested deeper than MAX_READ_DEPTH, throw PhotoCoreException.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore::GroupInfoDetails
