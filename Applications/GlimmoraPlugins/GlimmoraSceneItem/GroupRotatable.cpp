#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/GroupRotatable.h"

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/INonRotatable.h"

#include <QGraphicsItem>

namespace Orvane::Glimmora::GlimmoraSceneItem {

GroupRotatable::GroupRotatable(QGraphicsItem* rotated) : item(rotated)
{
}

void GroupRotatable::AddNonRotatible(INonRotatable* child)
{
    nonRotatables.push_back(child);
}

void GroupRotatable::RotateGroup(double degrees)
{
    item->setRotation(degrees);
    for (INonRotatable* child : nonRotatables)
        child->CancelRotation();
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
