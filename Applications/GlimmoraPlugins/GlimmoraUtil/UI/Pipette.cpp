#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Pipette.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/LoupeWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/PipetteScreenView.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/ScreenPixel.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PrivacyUtils.h"

#include <QCursor>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QVector>

namespace Orvane::Glimmora {

class Pipette::Impl : public QObject
{
public:
    explicit Impl(Pipette* owner) : owner(owner) {}

    ~Impl() override
    {
        qDeleteAll(views);
        views.clear();
    }

    void start()
    {
        // A second start would leave the first picking's views behind.
        if (!views.isEmpty())
            return;
        if (PrivacyUtils::IsPrivacyAccessGranted(PrivacyUtils::SCREEN_CAPTURE) != PrivacyUtils::GRANTED) {
            PrivacyUtils::RequestPrivacyAccess(PrivacyUtils::SCREEN_CAPTURE);
            return;
        }
        const QList<QScreen*> screens = QGuiApplication::screens();
        const int cursorScreen = static_cast<int>(screens.indexOf(QGuiApplication::screenAt(QCursor::pos())));
        QRect desktop;
        for (QScreen* screen : screens)
            desktop = desktop.united(screen->geometry());

        scene = new QGraphicsScene(desktop, this);
        loupe = new LoupeWidget(nullptr);
        loupeItem = scene->addWidget(loupe);
        current = QColor();
        loupeItem->hide();

        for (QScreen* screen : screens) {
            auto* view = new PipetteScreenView(scene, screen->geometry());
            views.push_back(view);
            connect(view, &PipetteScreenView::loupePosChanged, this, [this](QPoint at) { moveLoupe(at); });
            connect(view, &PipetteScreenView::pickingFinished, this,
                    [this](QPoint at, bool succeeded) { finish(at, succeeded); });
        }
        for (PipetteScreenView* view : views)
            view->show();
        if (cursorScreen >= 0 && cursorScreen < views.size()) {
            PipetteScreenView* focused = views[cursorScreen];
            focused->raise();
            focused->activateWindow();
            focused->adjustSize();
        }
        stateConnection =
            connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    stop();
            });
        if (owner)
            emit owner->pickingStarted();
    }

    void stop()
    {
        disconnect(stateConnection);
        for (PipetteScreenView* view : views) {
            view->close();
            view->deleteLater();
        }
        views.clear();
        if (scene)
            scene->deleteLater();
        loupeItem = nullptr;
        if (owner)
            emit owner->pickingStopped();
    }

    void moveLoupe(QPoint at)
    {
        if (loupe.isNull() || loupeItem == nullptr)
            return;
        QScreen* screen = QGuiApplication::screenAt(at);
        if (screen == nullptr)
            return;
        const QRect size = loupe->geometry();
        const QRect inner = screen->geometry().adjusted(size.width(), size.height(), -size.width(), -size.height());
        const bool right = at.x() > inner.right();
        const int placement = at.y() < inner.top() ? (right ? 1 : 0) : (right ? 2 : 3);
        loupe->setPlacement(placement);
        const QSize offset = loupe->placementOffset();
        loupeItem->setPos(at + QPoint(offset.width(), offset.height()));

        QPoint device = at;
        device *= screen->devicePixelRatio();
        constexpr int half = LoupeWidget::kGrabSize / 2;
        loupe->setPixmap(screen->grabWindow(0, device.x() - half, device.y() - half, LoupeWidget::kGrabSize,
                                            LoupeWidget::kGrabSize));
        loupe->setColor(readScreenPixel(screen, device));
    }

    void finish(QPoint at, bool succeeded)
    {
        // A key reaches a view twice, as a shortcut override and as a press:
        // the second finds the picking over and must not stop it again.
        if (views.isEmpty())
            return;
        QScreen* screen = succeeded ? QGuiApplication::screenAt(at) : nullptr;
        if (screen != nullptr) {
            QPoint device = at;
            device *= screen->devicePixelRatio();
            current = readScreenPixel(screen, device);
            if (owner)
                emit owner->colorSelected(current);
        }
        stop();
    }

    QPointer<QGraphicsScene> scene;
    QVector<PipetteScreenView*> views;
    QPointer<Pipette> owner;
    QPointer<LoupeWidget> loupe;
    QGraphicsItem* loupeItem = nullptr;
    QColor current;
    QMetaObject::Connection stateConnection;
};

Pipette::Pipette(QObject* parent) : QObject(parent), m_impl(new Impl(this))
{
}

Pipette::~Pipette()
{
    delete m_impl;
}

const QColor& Pipette::currentColor() const
{
    return m_impl->current;
}

void Pipette::startPicking()
{
    m_impl->start();
}

void Pipette::stopPicking()
{
    m_impl->stop();
}

} // namespace Orvane::Glimmora
