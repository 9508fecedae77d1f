#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IRectItem.h"
#include "GlimmoraUtilExport.h"

#include <QColor>
#include <QFrame>

#include <memory>
#include <vector>

namespace Orvane::Glimmora {

/// The dark layer of a guided demo: it covers its parent, leaves holes over
/// the controls of the current step (framing the highlighted ones), holds the
/// step's hint, swallows the keyboard and turns the main window's menus off
/// for as long as it exists.
/// @code
/// WindowDimmerFrame::WidgetsConfig widgets{hint, {}, {}};
/// widgets.highlighted.push_back(std::make_unique<RectItemWidget>(button));
/// auto dimmer = std::make_unique<WindowDimmerFrame>(window, colors, widgets);
/// @endcode
class GLIMMORAUTIL_EXPORT WindowDimmerFrame : public QFrame
{
    Q_OBJECT

public:
    struct ColorsConfig
    {
        QColor dim;
        QColor border;
        QColor fill;
        int borderWidth = 0;
    };

    /// Read at every paint: the caller keeps it, unmoved, for the dimmer's
    /// life and may change the lists between paints.
    struct WidgetsConfig
    {
        QWidget* hint = nullptr;
        std::vector<std::unique_ptr<IRectItem>> highlighted;
        std::vector<std::unique_ptr<IRectItem>> uncovered;
    };

    /// `parent` is required.
    WindowDimmerFrame(QWidget* parent, const ColorsConfig& colors, const WidgetsConfig& widgets);
    ~WindowDimmerFrame() override;

signals:
    void enableMenu(bool enable);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetDarkBackground();
    void SetHighlightedWidgets();

    QColor m_dim;
    QColor m_border;
    QColor m_fill;
    int m_borderWidth;
    const WidgetsConfig* m_widgets;
};

} // namespace Orvane::Glimmora
