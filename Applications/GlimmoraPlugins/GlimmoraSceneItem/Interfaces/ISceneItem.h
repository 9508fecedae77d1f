#pragma once

#include "GlimmoraSceneItemExport.h"

namespace Orvane::Glimmora::GlimmoraSceneItem {

class IGraphicsItem;
class IShapeItem;
class IShapeGroup;
class IPositionable;
class IAdjustableGeometry;

/// An item on the editor's canvas. Code that holds any item asks it for the
/// facet it needs through these casts instead of testing classes; a facet the
/// item lacks comes back null.
/// @code
/// if (IShapeGroup* group = item->GetGroupItem()->ToShapeGroup())
///     group->SetActive(true);
/// @endcode
class GLIMMORASCENEITEM_EXPORT ISceneItem
{
public:
    ISceneItem();
    ISceneItem(const ISceneItem&);
    ISceneItem& operator=(const ISceneItem&);

    /// The item this one belongs to (a group is its own).
    virtual ISceneItem* GetGroupItem() = 0;
    virtual const ISceneItem* GetGroupItem() const = 0;
    virtual IGraphicsItem* ToGraphicsItem() = 0;
    virtual const IGraphicsItem* ToGraphicsItem() const = 0;
    virtual IShapeItem* ToShapeItem() = 0;
    virtual const IShapeItem* ToShapeItem() const = 0;
    virtual IShapeGroup* ToShapeGroup() = 0;
    virtual const IShapeGroup* ToShapeGroup() const = 0;
    virtual IPositionable* ToPositionable() = 0;
    virtual const IPositionable* ToPositionable() const = 0;
    virtual IAdjustableGeometry* ToAdjustableGeometry() = 0;
    virtual const IAdjustableGeometry* ToAdjustableGeometry() const = 0;
    virtual ~ISceneItem();
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
