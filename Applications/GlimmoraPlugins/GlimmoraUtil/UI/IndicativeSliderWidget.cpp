#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IndicativeSliderWidget.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/BrushWindow.h"
#include "Applications/GlimmoraPlugins/Interfaces/IDrawingTool.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QEvent>
#include <QTimer>

#include <stdexcept>

namespace Orvane::Glimmora {

IndicativeSliderWidget::IndicativeSliderWidget(QWidget* parent, Qt::WindowFlags flags)
    : UpdatesNotifySliderWidget(parent, flags)
{
    m_brushWindow = new BrushWindow(this);
    m_hideTimer = new QTimer(this);
    m_hideTimer->setInterval(HIDE_MILLISECONDS);
    // Queued: the answer renders the outline, which the drag must not wait for.
    connect(this, &AbstractSliderWidget::valueChanging, this, &IndicativeSliderWidget::UpdateSize,
            Qt::QueuedConnection);
    connect(this, &AbstractSliderWidget::valueChangeFinished, this, &IndicativeSliderWidget::TimerReset);
    connect(m_hideTimer, &QTimer::timeout, this, &IndicativeSliderWidget::HideBrushWindow);
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::REQUEST_CURRENT_DRAWING_TOOL, this,
                                            SIGNAL(requestDrawingTool(IRequestCurrentDrawingTool&)), false);
}

IndicativeSliderWidget::~IndicativeSliderWidget() = default;

BrushWindow* IndicativeSliderWidget::GetBrushWindow() const
{
    return m_brushWindow;
}

void IndicativeSliderWidget::UpdateSize()
{
    emit requestDrawingTool(*this);
}

void IndicativeSliderWidget::SetDrawingTool(IDrawingTool& tool)
{
    if (!m_brushWindow)
        return;
    QPixmap outline;
    try {
        outline = tool.GetCursorImage(1.0, IDrawingTool::None, true);
    } catch (const std::logic_error&) {
        // A tool without a brush has no outline to show; the answer arrives
        // from the event loop, which an exception would end.
        return;
    }
    if (outline.isNull())
        return;
    MoveBrushWindow();
    m_brushWindow->show(outline);
    TimerReset();
}

void IndicativeSliderWidget::TimerReset()
{
    m_hideTimer->stop();
    m_hideTimer->start();
}

void IndicativeSliderWidget::HideBrushWindow()
{
    m_hideTimer->stop();
    if (m_brushWindow && m_brushWindow->isVisible())
        m_brushWindow->hide();
}

void IndicativeSliderWidget::MoveBrushWindow()
{
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    const QPoint centre = m_brushWindow->rect().center();
    m_brushWindow->move(corner.x() - centre.x() - WINDOW_OFFSET, corner.y() + height() / 2 - centre.y());
}

bool IndicativeSliderWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        HideBrushWindow();
    return UpdatesNotifySliderWidget::event(event);
}

} // namespace Orvane::Glimmora
