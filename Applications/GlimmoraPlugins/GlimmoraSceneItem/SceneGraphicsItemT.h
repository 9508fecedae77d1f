#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/GraphicsProxyWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/IGraphicsItem.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/ISceneItem.h"
#include "GlimmoraSceneItemExport.h"

#include <QGraphicsPixmapItem>

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// Turns a Qt graphics item class into a scene item that belongs to a group
/// item (not owned). T is a virtual base: a class derived further must
/// construct T with the parent item itself, or T is made without a parent.
/// @code
/// class Handle : public SceneGraphicsItemT<GraphicsProxyWidget> {
/// public:
///     Handle(ISceneItem* group, QGraphicsItem* parent)
///         : GraphicsProxyWidget(parent), SceneGraphicsItemT(group, parent) {}
/// };
/// @endcode
template <class T>
class SceneGraphicsItemT : public virtual T, public virtual ISceneItem, public virtual IGraphicsItem
{
public:
    ISceneItem* GetGroupItem() override { return m_groupItem; }
    const ISceneItem* GetGroupItem() const override { return m_groupItem; }
    IGraphicsItem* ToGraphicsItem() override { return this; }
    const IGraphicsItem* ToGraphicsItem() const override { return this; }
    IShapeItem* ToShapeItem() override { return nullptr; }
    const IShapeItem* ToShapeItem() const override { return nullptr; }
    IShapeGroup* ToShapeGroup() override { return nullptr; }
    const IShapeGroup* ToShapeGroup() const override { return nullptr; }
    IPositionable* ToPositionable() override { return nullptr; }
    const IPositionable* ToPositionable() const override { return nullptr; }
    IAdjustableGeometry* ToAdjustableGeometry() override { return nullptr; }
    const IAdjustableGeometry* ToAdjustableGeometry() const override { return nullptr; }

    QGraphicsItem* GetGraphics() override { return static_cast<T*>(this); }
    const QGraphicsItem* GetGraphics() const override { return static_cast<const T*>(this); }

protected:
    SceneGraphicsItemT(ISceneItem* groupItem, QGraphicsItem* parent) : T(parent), m_groupItem(groupItem) {}

private:
    ISceneItem* m_groupItem;
};

extern template class GLIMMORASCENEITEM_EXPORT SceneGraphicsItemT<GraphicsProxyWidget>;
extern template class GLIMMORASCENEITEM_EXPORT SceneGraphicsItemT<QGraphicsPixmapItem>;

} // namespace Orvane::Glimmora::GlimmoraSceneItem
