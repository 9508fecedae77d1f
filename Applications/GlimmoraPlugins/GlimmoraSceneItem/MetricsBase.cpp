#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/MetricsBase.h"

#include <cmath>
#include <limits>

namespace Orvane::Glimmora::GlimmoraSceneItem {

MetricsBase::MetricsBase(QSizeF minimum)
    : m_size(1, 1),
      m_minSize(minimum),
      m_maxSize(std::numeric_limits<double>::max(), std::numeric_limits<double>::max())
{
}

QSizeF MetricsBase::size() const
{
    return m_size;
}

QSizeF MetricsBase::minSize() const
{
    return m_minSize;
}

QSizeF MetricsBase::maxSize() const
{
    return m_maxSize;
}

double MetricsBase::maxDiagonal() const
{
    return std::numeric_limits<double>::max();
}

double MetricsBase::calculateDiagonal(QSizeF size)
{
    return std::sqrt(size.width() * size.width() + size.height() * size.height());
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
