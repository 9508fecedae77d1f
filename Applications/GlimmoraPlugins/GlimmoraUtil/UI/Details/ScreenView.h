#pragma once

#include "GlimmoraUtilExport.h"

#include <QGraphicsView>

namespace Orvane::Glimmora {

class PipetteWidget;

/// The pipette button's window over one screen: nearly transparent, it moves
/// the info panel beside the cursor and reads the colour under it.
class GLIMMORAUTIL_EXPORT ScreenView : public QGraphicsView
{
    Q_OBJECT

public:
    ScreenView(QGraphicsScene* scene, const QRect& geometry);
    ~ScreenView() override;

    /// Not owned: the scene owns it.
    void SetPipetteWidget(PipetteWidget* panel);

    /// Where the panel's top-left goes for the cursor at `at`: right of the
    /// cursor, or left of it near the right edge; at the cursor's top, or
    /// above near the bottom; never above the top of `desktop`.
    static QPoint PanelPosition(const QPoint& at, const QSize& cursor, const QSize& panel, const QRect& desktop);

signals:
    void finish(bool isAccepted);
    void updateColor(QColor color);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QGraphicsItem* panelItem() const;
    void placePanel(const QPoint& at);
    void readColor(const QPoint& at);

    PipetteWidget* m_panel = nullptr;
    bool m_keyPressed = false;
};

} // namespace Orvane::Glimmora
