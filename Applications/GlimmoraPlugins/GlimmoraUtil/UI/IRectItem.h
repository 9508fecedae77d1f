#pragma once

#include "GlimmoraUtilExport.h"

#include <QRect>
#include <QRegion>

class QWidget;

namespace Orvane::Glimmora {

/// Something the window dimmer leaves uncovered: where it lies and how it is
/// shaped, in the coordinates of a given widget.
class GLIMMORAUTIL_EXPORT IRectItem
{
public:
    IRectItem() = default;
    IRectItem(const IRectItem&) = default;
    IRectItem& operator=(const IRectItem&) = default;

    virtual QRect GetRectInParentCoords(const QWidget* parent) const = 0;
    virtual QRegion GetVisibleRegionInParentCoords(const QWidget* parent) const = 0;
    virtual ~IRectItem();
};

} // namespace Orvane::Glimmora
