#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/IMetrics.h"
#include "GlimmoraSceneItemExport.h"

#include <QSizeF>

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// Size limits of a resizable item: no upper bound unless a deriving class
/// sets one; the lower diagonal is the deriving class's.
class GLIMMORASCENEITEM_EXPORT MetricsBase : public IMetrics
{
public:
    QSizeF size() const override;
    QSizeF minSize() const override;
    QSizeF maxSize() const override;
    double maxDiagonal() const override;

protected:
    explicit MetricsBase(QSizeF minimum = QSizeF(1, 1));
    static double calculateDiagonal(QSizeF size);

    QSizeF m_size;
    QSizeF m_minSize;
    QSizeF m_maxSize;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
