#pragma once

class QSizeF;

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// The size of a resizable item and the bounds its handles keep it in.
class IMetrics
{
public:
    virtual QSizeF size() const = 0;
    virtual QSizeF minSize() const = 0;
    virtual QSizeF maxSize() const = 0;
    virtual double minDiagonal() const = 0;
    virtual double maxDiagonal() const = 0;
    virtual ~IMetrics() = default;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
