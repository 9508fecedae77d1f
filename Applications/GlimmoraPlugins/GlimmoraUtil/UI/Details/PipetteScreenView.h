#pragma once

#include "GlimmoraUtilExport.h"

#include <QCursor>
#include <QGraphicsObject>
#include <QGraphicsView>
#include <QPixmap>
#include <QPointer>

namespace Orvane::Glimmora {

/// The screen pipette's window over one screen: nearly transparent, so that
/// it receives the mouse while the screen shows through; it moves the loupe
/// along and reports where picking finished.
class GLIMMORAUTIL_EXPORT PipetteScreenView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap cursorPixmap READ cursorPixmap WRITE setCursorPixmap DESIGNABLE true STORED true)
    Q_PROPERTY(QSize cursorSize READ cursorSize WRITE setCursorSize DESIGNABLE true STORED true)
    Q_PROPERTY(QSize cursorHotSpot READ cursorHotSpot WRITE setCursorHotSpot DESIGNABLE true STORED true)

public:
    /// The scene's last item (in descending stacking order) is the loupe.
    PipetteScreenView(QGraphicsScene* scene, const QRect& screenGeometry);
    ~PipetteScreenView() override;

    QPixmap cursorPixmap() const;
    QSize cursorSize() const;
    QSize cursorHotSpot() const;
    QCursor pipetteCursor() const;

signals:
    void pickingFinished(QPoint cursorPos, bool isSucceeded);
    void loupePosChanged(QPoint cursorPos);

public slots:
    void setCursorPixmap(QPixmap pixmap);
    void setCursorSize(QSize size);
    /// The width is the hot spot's x, the height its y.
    void setCursorHotSpot(QSize hotSpot);

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuildCursor();
    void applyCursor();

    // Guarded: the scene, and the loupe with it, may go before a view that
    // is only scheduled for deletion still receives events.
    QPointer<QGraphicsObject> m_loupeItem;
    QPixmap m_cursorPixmap;
    QSize m_cursorSize;
    QSize m_cursorHotSpot;
    QCursor m_cursor;
};

} // namespace Orvane::Glimmora
