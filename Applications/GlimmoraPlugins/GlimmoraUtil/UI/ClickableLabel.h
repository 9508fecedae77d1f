#pragma once

#include "GlimmoraUtilExport.h"

#include <QLabel>

namespace Orvane::Glimmora {

/// A label that reports clicks. A click is a left press and release without
/// modifiers; Shift- or Ctrl-clicks belong to selection gestures elsewhere.
/// Transparent (the default), the label also hands its mouse events to the
/// label's own handling, so that a parent that reacts to clicks still sees
/// them; opaque, it keeps them.
/// @code
/// auto* thumb = new ClickableLabel(tile);
/// QObject::connect(thumb, &ClickableLabel::clicked, tile, &Tile::Open);
/// @endcode
class GLIMMORAUTIL_EXPORT ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    void SetTransparentForMouseEvents(bool transparent);

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
    bool m_transparent = true;
};

} // namespace Orvane::Glimmora
