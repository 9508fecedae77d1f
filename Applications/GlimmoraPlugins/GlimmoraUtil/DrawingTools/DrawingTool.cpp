#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingTool.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "XylException/Exception.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QGraphicsView>
#include <QPainter>
#include <QPen>

#include <boost/throw_exception.hpp>

#include <cmath>
#include <stdexcept>

namespace Orvane::Glimmora {

struct DrawingTool::CursorState
{
    bool mouseTracking = false;
    int cursorType = Plain;
    QPixmap cursorPixmap;
    boost::intrusive_ptr<const PhotoCore::SettingsBrush> cursorSettings;
    double cursorScale = 0.0;
    bool cursorWithBrush = true;
};

DrawingTool::DrawingTool(QGraphicsView& view, const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>& drawer)
    : view(view), drawer(drawer), cursorState(new CursorState)
{
    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::SCREEN_DPI_CHANGED, this,
                                             SLOT(OnScreenDpiChanged()), true);
    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::BEFORE_RESET_WORKSPACECONTROLLER, this,
                                             SLOT(OnBeforeResetWorkspaceController()), false);
}

DrawingTool::~DrawingTool()
{
    // A view that tracks the mouse for a tool that is gone would keep sending
    // moves nobody wants.
    if (cursorState->mouseTracking)
        SetMouseTracking(false);
}

void DrawingTool::setActive(bool)
{
}

bool DrawingTool::HandleLeaveEvent(QEvent*)
{
    return false;
}

bool DrawingTool::HandleKeyReleaseEvent(QKeyEvent*)
{
    return false;
}

bool DrawingTool::HandleContextMenuEvent(QContextMenuEvent*)
{
    return false;
}

void DrawingTool::HandleResetWorkspaceController()
{
}

bool DrawingTool::NeedDiscardChanges() const
{
    return false;
}

double DrawingTool::GetScaleFactor() const
{
    return view.transform().m11();
}

QColor DrawingTool::GetCursorFillColor() const
{
    return Qt::transparent;
}

boost::intrusive_ptr<const PhotoCore::SettingsBrush> DrawingTool::GetSettings() const
{
    boost::intrusive_ptr<const PhotoCore::SettingsBrush> settings = drawer->GetBrushSettings();
    if (!settings)
        boost::throw_exception(
            std::logic_error(std::string("Brush is not configured! Settings are not available.\n") + GetCallStack()),
            BOOST_CURRENT_LOCATION);
    return settings;
}

bool DrawingTool::DragModeActivated() const
{
    return view.dragMode() != QGraphicsView::NoDrag;
}

void DrawingTool::SetMouseTracking(bool on)
{
    cursorState->mouseTracking = on;
    view.setAttribute(Qt::WA_MouseTracking, on);
    view.viewport()->setAttribute(Qt::WA_MouseTracking, on);
    view.viewport()->update();
}

void DrawingTool::setCursor(Qt::CursorShape shape)
{
    view.viewport()->setCursor(QCursor(shape));
}

QPixmap DrawingTool::GetCursorImage(double scale, CursorType type, bool withBrush) const
{
    const boost::intrusive_ptr<const PhotoCore::SettingsBrush> settings = GetSettings();
    CursorState& state = *cursorState;
    if (type != None) {
        if (type == state.cursorType && state.cursorSettings && *state.cursorSettings == *settings
            && std::abs(state.cursorScale - scale) <= 1e-5 && withBrush == state.cursorWithBrush)
            return state.cursorPixmap;
        // Only a typed request moves the cache keys: the brush-size preview
        // (type None) must not make a later typed cursor match keys whose
        // image was never stored.
        state.cursorType = type;
        state.cursorSettings = settings;
        state.cursorScale = scale;
        state.cursorWithBrush = withBrush;
    }

    const int side = int(std::lround(GetScaleFactor() * double(settings->GetSize()) * scale));
    if (side <= 0) {
        if (type != None)
            state.cursorPixmap = QPixmap();
        return QPixmap();
    }
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (withBrush)
        DrawBrushCursor(painter, side - 1);
    DrawTypedCursor(painter, type, side - 1);
    painter.end();
    // Kept with the keys it was made for, so that a later hit returns this
    // very image and not one made for other keys.
    if (type != None)
        state.cursorPixmap = pixmap;
    return pixmap;
}

void DrawingTool::DrawBrushCursor(QPainter& painter, int side) const
{
    painter.setBrush(QBrush(GetCursorFillColor()));
    const unsigned int smooth = GetSettings()->GetSmooth();
    if (smooth > 0) {
        const long radius = std::lround((1.0 - double(smooth) / 100.0) * (side * 0.5));
        const int middle = side / 2;
        const int corner = middle - int(radius);
        const int outer = radius == 0 ? 0 : int(2 * radius + 2);
        painter.setPen(Qt::white);
        painter.drawEllipse(corner - 1, corner - 1, outer, outer);
        painter.setPen(Qt::black);
        painter.drawEllipse(corner, corner, int(2 * radius), int(2 * radius));
    }
    painter.setPen(Qt::white);
    painter.drawEllipse(1, 1, side - 2, side - 2);
    painter.setPen(Qt::black);
    painter.drawEllipse(0, 0, side, side);
}

void DrawingTool::DrawTypedCursor(QPainter& painter, CursorType type, int side) const
{
    const int middle = side / 2;
    const auto drawMark = [&painter, type, middle] {
        if (type == Plus)
            painter.drawLine(middle, middle - 4, middle, middle + 4);
        if (type == Plus || type == Minus)
            painter.drawLine(middle - 4, middle, middle + 4, middle);
    };
    painter.setPen(QPen(QBrush(Qt::black), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    drawMark();
    painter.setPen(QPen(Qt::white, 1));
    drawMark();
}

void DrawingTool::setTypedCursor(CursorType type, bool withBrush)
{
    if (DragModeActivated())
        return;
    const QPointF factor = GetDpiFactor(GetMainWindow());
    const double scale = (factor.x() + factor.y()) * 0.5;
    view.viewport()->setCursor(QCursor(GetCursorImage(scale, type, withBrush), -1, -1));
}

void DrawingTool::UpdateCursorImpl(const QCursor& cursor)
{
    if (DragModeActivated())
        return;
    if (cursor.pixmap().isNull()) {
        view.viewport()->setCursor(cursor);
        return;
    }
    view.viewport()->setCursor(
        QCursor(Scale(cursor.pixmap(), GetDpiFactor(GetMainWindow())), cursor.hotSpot().x(), cursor.hotSpot().y()));
}

void DrawingTool::OnScreenDpiChanged()
{
    updateCursor();
}

void DrawingTool::OnBeforeResetWorkspaceController()
{
    HandleResetWorkspaceController();
}

} // namespace Orvane::Glimmora
