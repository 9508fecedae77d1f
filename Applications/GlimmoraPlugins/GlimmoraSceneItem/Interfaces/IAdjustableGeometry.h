#pragma once

class QPointF;

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// An item whose geometry follows its group's.
class IAdjustableGeometry
{
public:
    virtual void AdjustGeometryToGroup() const = 0;
    virtual void SetPos(const QPointF& position) = 0;
    virtual ~IAdjustableGeometry() = default;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
