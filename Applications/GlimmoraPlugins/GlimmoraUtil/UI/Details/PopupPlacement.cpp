#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/PopupPlacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace Orvane::Glimmora {

QPoint placeColorPopup(const QPoint& at, const QRect& popup, const QRect& anchor)
{
    constexpr int kMargin = 8;
    QScreen* screen = QGuiApplication::screenAt(at);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen != nullptr ? screen->geometry() : QRect();
    // The screen's height, not its bottom: screens stacked vertically place
    // as the first one does.
    if (at.y() + popup.height() < screenRect.height() - kMargin)
        return at;
    if (at.y() - popup.height() - anchor.height() >= kMargin)
        return QPoint(at.x(), at.y() - popup.height() - anchor.height());
    return QPoint(at.x() - anchor.width(), kMargin);
}

} // namespace Orvane::Glimmora
