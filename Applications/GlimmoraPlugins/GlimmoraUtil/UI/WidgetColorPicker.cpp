#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/WidgetColorPicker.h"

#include "ZQtUi/HighlightFrame.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace Orvane::Glimmora {

WidgetColorPickerStylingObject::~WidgetColorPickerStylingObject() = default;

struct WidgetColorPicker::Private
{
    QSet<QWidget*> widgets;
    QSet<QWidget*> activeWidgets;
    // Shared with a running pick(), which outlives the picker when the
    // picker is destroyed from inside its own loop.
    std::shared_ptr<QEventLoop> loop;

    bool running() const { return loop && loop->isRunning(); }
    bool cursorOverridden = false;
    QPointer<QWidget> target;
    WidgetColorPickerStylingObject* stylingObject = nullptr;
    // A child of the target, so it goes when the target goes.
    QPointer<Gui::HighlightFrame> highlight;

    ~Private() { delete highlight; }
};

WidgetColorPicker::WidgetColorPicker(const QSet<QWidget*>& widgets) : d(std::make_unique<Private>())
{
    d->widgets = widgets;
    connect(qApp, &QGuiApplication::lastWindowClosed, this, &WidgetColorPicker::stop);
}

WidgetColorPicker::~WidgetColorPicker()
{
    if (d->running())
        d->loop->quit();
    qApp->removeEventFilter(this);
    restoreCursor();
}

void WidgetColorPicker::setTarget(QWidget* target)
{
    d->target = target;
}

QWidget* WidgetColorPicker::target() const
{
    return d->target;
}

void WidgetColorPicker::setStylingObject(WidgetColorPickerStylingObject* object)
{
    d->stylingObject = object;
    if (d->cursorOverridden) {
        restoreCursor();
        setPickingCursor();
    }
}

bool WidgetColorPicker::inProgress() const
{
    return d->running();
}

void WidgetColorPicker::setColor(const QColor&)
{
}

void WidgetColorPicker::setPickingCursor()
{
    if (d->cursorOverridden)
        return;
    QGuiApplication::setOverrideCursor(d->stylingObject != nullptr ? d->stylingObject->cursor()
                                                                   : QCursor(Qt::CrossCursor));
    d->cursorOverridden = true;
}

void WidgetColorPicker::restoreCursor()
{
    if (!d->cursorOverridden)
        return;
    QGuiApplication::restoreOverrideCursor();
    d->cursorOverridden = false;
}

QColor WidgetColorPicker::pick()
{
    if (d->running() || d->target.isNull())
        return {};
    qApp->installEventFilter(this);
    setPickingCursor();
    d->activeWidgets = d->widgets;
    d->activeWidgets.insert(d->target);
    delete d->highlight;
    d->highlight = new Gui::HighlightFrame(d->target);

    QPointer<WidgetColorPicker> alive(this);
    const std::shared_ptr<QEventLoop> loop = std::make_shared<QEventLoop>();
    d->loop = loop;
    loop->exec();
    if (alive.isNull())
        return {};

    d->activeWidgets.clear();
    qApp->removeEventFilter(this);
    QWidget* target = d->target;
    if (target == nullptr)
        return {};
    const QPoint pointer = QCursor::pos();
    const QRect global(target->mapToGlobal(target->rect().topLeft()),
                       target->mapToGlobal(target->rect().bottomRight()));
    if (!global.contains(pointer))
        return {};
    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const QImage grabbed = screen->grabWindow(0, global.x(), global.y(), global.width(), global.height()).toImage();
    const QPoint inTarget = target->mapFromGlobal(pointer);
    if (!grabbed.valid(inTarget))
        return {};
    return QColor(grabbed.pixel(inTarget));
}

void WidgetColorPicker::stop()
{
    delete d->highlight;
    if (d->loop)
        d->loop->quit();
    restoreCursor();
}

bool WidgetColorPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (!d->running())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        stop();
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
        for (QWidget* widget : qAsConst(d->activeWidgets)) {
            if (widget != nullptr && widget->rect().contains(widget->mapFromGlobal(global)))
                return true;
        }
        return false;
    }
    case QEvent::KeyPress:
        stop();
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace Orvane::Glimmora
