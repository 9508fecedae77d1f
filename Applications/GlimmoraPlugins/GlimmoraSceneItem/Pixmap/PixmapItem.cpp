#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Pixmap/PixmapItem.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "Applications/PhotoCore/Core/ScaleType.h"
#include "ConfBridge/FrameInfo.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ZQtMediaUtil/ImageUtils.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <cmath>

namespace Orvane::Glimmora::GlimmoraSceneItem {

namespace {

constexpr double PixmapScaleTolerance = 0.00001;
constexpr int PixmapSmallestResampledSide = 10;

} // namespace

PixmapItem::PixmapItem(const Proc::ICoreFactories* factories, ISceneItem* groupItem, const QPixmap& pixmap,
                       QGraphicsItem* parent)
    : QGraphicsPixmapItem(parent),
      SceneGraphicsItemT(groupItem, parent),
      coreFactories(factories),
      resizer(factories->GetEffectFactory()->CreateOneInputEffect(Proc::SettingsResizer::CLASS_ID,
                                                                  Proc::ImplNames::DEFAULT))
{
    QGraphicsPixmapItem::setPixmap(pixmap);
}

PixmapItem::~PixmapItem()
{
    resizer.reset();
    renderedPixmap = QPixmap();
}

void PixmapItem::SetPixmap(const QPixmap& pixmap)
{
    pixmapChanged = true;
    QGraphicsPixmapItem::setPixmap(pixmap);
}

void PixmapItem::SetFastPaint(bool fast)
{
    fastPaint = fast;
}

QRectF PixmapItem::GetTransformedBoundingRect() const
{
    return transform().mapRect(boundingRect());
}

QPainterPath PixmapItem::shape() const
{
    return transform().map(QGraphicsPixmapItem::shape());
}

void PixmapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (!scene() || fastPaint) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    const QTransform t = painter->transform();
    const double length = std::sqrt(t.m21() * t.m21() + t.m22() * t.m22());
    const double c = t.m22() / length;
    const double s = t.m21() / length;
    // Renders into images come without a widget, and before the main window
    // exists (or in tools that have none) there is no screen to ask.
    const double ratio = widget            ? GetWidgetScreenPixelRatio(widget)
                         : GetMainWindow() ? GetMainWindowScreenPixelRatio()
                                           : 1.0;
    // The painter's scale per axis in device pixels, whatever the rotation.
    double scaleX = std::abs(c) < 0.7071067811865476 ? -t.m12() / s : t.m11() / c;
    double scaleY = std::abs(c) < 0.7071067811865476 ? t.m21() / s : t.m22() / c;
    scaleX *= ratio;
    scaleY *= ratio;

    const QPixmap& source = pixmap();
    if ((std::abs(scaleX - 1.0) < PixmapScaleTolerance && std::abs(scaleY - 1.0) < PixmapScaleTolerance)
        || source.width() < PixmapSmallestResampledSide || source.height() < PixmapSmallestResampledSide) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    const QSize target(static_cast<int>(std::lround(source.width() * scaleX)),
                       static_cast<int>(std::lround(source.height() * scaleY)));
    const QList<QGraphicsView*> views = scene()->views();
    if (scaleX >= 1 && scaleY >= 1 && !views.isEmpty() && target.width() > views.front()->viewport()->width()
        && target.height() > views.front()->viewport()->height()) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }

    painter->save();
    try {
        if (pixmapChanged || renderedPixmap.width() != target.width() || renderedPixmap.height() != target.height()) {
            pixmapChanged = false;
            // The frame reads the pixmap's own memory (unpremultiplied first
            // where it has alpha) and the resized frame lends its memory to
            // the cache: full-size copies of the picture cost many times the
            // resize itself.
            boost::intrusive_ptr<Proc::IDataVideo> frame =
                Util::ImageUtils().PixmapToFrame(source, coreFactories->GetDataVideoFFFactory().get());
            if (!frame)
                throw std::runtime_error("The pixmap could not become a frame");
            const Conf::FrameInfo format = frame->GetFrameInfo();
            Proc::SettingsResizer settings;
            settings.oddWidthAllowed = true;
            settings.oddHeightAllowed = true;
            settings.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_ENLARGE;
            settings.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT,
                                   Conf::FrameInfo(static_cast<uint32_t>(std::max(1, target.width())),
                                                   static_cast<uint32_t>(std::max(1, target.height())), format.aspectX,
                                                   format.aspectY));
            resizer->SetSettings(settings);
            resizer->Process(frame);
            // Qt 5.15 folds high-quality antialiasing into the plain hint.
            painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            renderedPixmap = ResizedFramePixmap(frame, source.hasAlphaChannel());
            renderedPixmap.setDevicePixelRatio(ratio);
        }
        painter->setTransform(QTransform(c, -s, s, c, t.dx(), t.dy()));
        painter->drawPixmap(0, 0, renderedPixmap);
    } catch (...) {
        // Painting must never throw into Qt's scene; the next paint retries.
    }
    painter->restore();
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
