#pragma once

#include "GlimmoraSceneItemExport.h"

#include <vector>

class QGraphicsItem;

namespace Orvane::Glimmora::GlimmoraSceneItem {

class INonRotatable;

/// Rotates a group and lets registered children (close buttons) turn back
/// upright. Registered children must outlive the rotations.
class GLIMMORASCENEITEM_EXPORT GroupRotatable
{
protected:
    explicit GroupRotatable(QGraphicsItem* item);
    void AddNonRotatible(INonRotatable* child);
    void RotateGroup(double degrees);

private:
    QGraphicsItem* item;
    std::vector<INonRotatable*> nonRotatables;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
