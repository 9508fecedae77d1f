#pragma once

#include "GlimmoraSceneItemExport.h"

#include <memory>

class QGraphicsItem;

namespace Orvane::Glimmora::GlimmoraSceneItem {

namespace detail {
class UnrenderableImpl;
}

/// Keeps an overlay out of the images the editor renders from the scene: the
/// item hides while a render runs and comes back afterwards, unless it was
/// hidden already.
class GLIMMORASCENEITEM_EXPORT Unrenderable
{
protected:
    explicit Unrenderable(QGraphicsItem* item);
    ~Unrenderable();

private:
    std::unique_ptr<detail::UnrenderableImpl> impl;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
