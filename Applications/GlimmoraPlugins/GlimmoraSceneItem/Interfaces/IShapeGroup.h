#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/IClosable.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/IResizeRotatable.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/ISelectable.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/SceneItemType.h"
#include "GlimmoraSceneItemExport.h"

#include <vector>

namespace Orvane::Conf {
struct FrameInfo;
}

namespace Orvane::PhotoCore {
class ShapeInfoBase;
}

namespace Orvane::Glimmora::GlimmoraSceneItem {

class ISceneItem;

/// A shape on the canvas with its handles: the caption, balloon, picture or
/// group that a tool edits.
class GLIMMORASCENEITEM_EXPORT IShapeGroup : public virtual IResizeRotatable,
                                             public virtual IClosable,
                                             public virtual ISelectable
{
public:
    IShapeGroup();
    IShapeGroup(const IShapeGroup&);
    IShapeGroup& operator=(const IShapeGroup&);
    ~IShapeGroup() override;

    virtual void Setup(const PhotoCore::ShapeInfoBase& settings) = 0;
    virtual PhotoCore::ShapeInfoBase& GetSettings() = 0;
    virtual const PhotoCore::ShapeInfoBase& GetSettings() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetOpacity(int opacity) = 0;
    virtual void SetRotation(int degrees) = 0;
    virtual void SetViewScale(double scale) = 0;
    virtual void SetStackOrder(double order) = 0;
    virtual void ResetPosition(const Conf::FrameInfo& frame) = 0;
    virtual void ChangeZValueWithShapeInfo(const PhotoCore::ShapeInfoBase& settings) = 0;
    virtual void UpdateLocale() = 0;
    virtual void Move(int dx, int dy) = 0;
    virtual IGraphicsGroupItem* ToGraphicsGroupItem() = 0;
    virtual const IGraphicsGroupItem* ToGraphicsGroupItem() const = 0;
    virtual std::vector<ISceneItem*> GetItems(SceneItemType type) = 0;
    virtual std::vector<const ISceneItem*> GetItems(SceneItemType type) const = 0;
    virtual Conf::FrameInfo GetFrameInfo() const = 0;
    virtual void SetRenderingStarted(bool started) = 0;
    virtual void UpdateShapeGroup() = 0;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
