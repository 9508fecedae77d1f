#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Platforms/ScreenCache.h"

#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ZQtMediaUtil/ImageUtils.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QScreen>
#include <QUuid>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace Orvane::Glimmora {

namespace {

constexpr double PI = 3.141592653589793;
constexpr double SCALE_TOLERANCE = 0.00001;

QPixmap ClippedPixmap(const QPixmap& pixmap, const QPainterPath& clip, QPainter::RenderHints hints)
{
    QPixmap result(pixmap.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHints(hints);
    painter.setClipPath(clip, Qt::ReplaceClip);
    painter.drawPixmap(result.rect(), pixmap);
    return result;
}

} // namespace

const QWidget* GetMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(widget) != nullptr)
            return widget;
    }
    return nullptr;
}

QScreen* GetCurrentScreen(const QWidget* widget)
{
    QPoint point;
    if (widget != nullptr) {
        QRect frame = widget->frameGeometry();
        // A child's frame geometry is in its parent's coordinates.
        if (!widget->isWindow())
            frame.moveTopLeft(widget->mapToGlobal(QPoint(0, 0)));
        point = frame.center();
    } else {
        point = QCursor::pos();
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().contains(point))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

QPointF GetDpiFactor(const QWidget* widget)
{
    return ScreenCache::Instance().GetScaleFactor(GetCurrentScreen(widget));
}

double GetWidgetScreenPixelRatio(const QWidget* widget)
{
    return widget->window()->devicePixelRatioF();
}

double GetMainWindowScreenPixelRatio()
{
    return GetMainWindow()->window()->devicePixelRatioF();
}

QPixmap GetRoundedPixmap(const QPixmap& pixmap, double xRadius, double yRadius)
{
    QPainterPath clip;
    clip.addRoundedRect(QRectF(pixmap.rect()), xRadius, yRadius, Qt::AbsoluteSize);
    return ClippedPixmap(pixmap, clip, QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

QPixmap GetShapedPixmap(const QPixmap& pixmap, const QPainterPath& clipShape)
{
    return ClippedPixmap(pixmap, clipShape, QPainter::Antialiasing);
}

QPixmap Scale(const QPixmap& pixmap, const QPointF& factors)
{
    if (std::abs(factors.x() - 1.0) <= SCALE_TOLERANCE && std::abs(factors.y() - 1.0) <= SCALE_TOLERANCE)
        return pixmap;
    Core::CoreRegistry& core = Core::CoreRegistry::Instance();
    const Util::ImageUtils utils;
    boost::intrusive_ptr<Proc::IDataVideo> frame = utils.PixmapToFrame(pixmap, core.GetDataVideoFFFactory().get());
    if (!frame)
        return QPixmap();
    Conf::FrameInfo target = frame->GetFrameInfo();
    target.width = static_cast<uint32_t>(target.width * factors.x());
    target.height = static_cast<uint32_t>(target.height * factors.y());
    if (target.width == 0 || target.height == 0)
        return QPixmap();

    Proc::SettingsResizer resizer;
    resizer.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, target);
    resizer.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_BILINEAR;
    // The exact target size is what callers rely on, odd or not.
    resizer.oddWidthAllowed = true;
    resizer.oddHeightAllowed = true;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        core.GetEffectFactory()->CreateOneInputEffect(resizer.GetClassId(), Proc::ImplNames::DEFAULT);
    effect->SetSettings(resizer);
    effect->Process(frame);
    return utils.FrameToPixmap(frame);
}

QPointF RotatePoint(const QPointF& point, double angle, const QPointF& center)
{
    const double theta = angle * PI / 180.0;
    const double dx = point.x() - center.x();
    const double dy = point.y() - center.y();
    return QPointF(dx * std::cos(theta) - dy * std::sin(theta) + center.x(),
                   dy * std::cos(theta) + dx * std::sin(theta) + center.y());
}

QPointF ShiftPoint(const QPointF& point, double distance, const QPointF& direction)
{
    const double length = std::hypot(direction.x(), direction.y());
    // Dividing by a zero length would make the point NaN.
    if (length == 0.0)
        return point;
    return point + direction / length * distance;
}

QPoint& MoveToRectBorder(QPoint& point, const QRect& rect)
{
    if (point.x() < 0)
        point.setX(0);
    else if (point.x() >= rect.width())
        point.setX(rect.width() - 1);
    if (point.y() < 0)
        point.setY(0);
    else if (point.y() >= rect.height())
        point.setY(rect.height() - 1);
    return point;
}

bool IsArrowMoveEvent(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        break;
    default:
        return false;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier;
}

QString GenerateUuid()
{
    const QString text = QUuid::createUuid().toString();
    if (text.startsWith(QLatin1Char('{')))
        return text.mid(1, 36);
    return text;
}

} // namespace Orvane::Glimmora
