#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IRectItem.h"
#include "GlimmoraUtilExport.h"

namespace Orvane::Glimmora {

/// A plain widget as an item of the window dimmer: its visible part, and
/// its opaque shape, so a round control leaves a round hole.
/// @code
/// config.highlighted.push_back(std::make_unique<RectItemWidget>(window->findChild<QWidget*>("saveButton")));
/// @endcode
/// A null widget (one the caller could not find) or a hidden one gives an
/// empty rectangle and region.
class GLIMMORAUTIL_EXPORT RectItemWidget : public IRectItem
{
public:
    explicit RectItemWidget(QWidget* widget);

    QRect GetRectInParentCoords(const QWidget* parent) const override;
    QRegion GetVisibleRegionInParentCoords(const QWidget* parent) const override;

private:
    QRect MapRectToParent(const QWidget* parent) const;

    QWidget* m_widget;
};

} // namespace Orvane::Glimmora
