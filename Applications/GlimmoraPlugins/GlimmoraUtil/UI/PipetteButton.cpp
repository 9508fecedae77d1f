#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PipetteButton.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/ScreenView.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/EffectPipetteWidgetBase.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PipetteWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PrivacyUtils.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>

#include <vector>

namespace Orvane::Glimmora {

namespace {

QString toolTipText()
{
    return QCoreApplication::translate("Orvane::Glimmora::PipetteButton", "Pipette");
}

} // namespace

struct PipetteButton::Private
{
    QColor pickedColor;
    QCursor cursor;
    PipetteWidgetInitializer initializer;
    std::vector<std::unique_ptr<ScreenView>> views;
    std::unique_ptr<QGraphicsScene> scene;

    explicit Private(int cursorSize)
    {
        const QPixmap pixmap(":/GlimmoraUtil/cursors/pipette.png");
        if (pixmap.isNull())
            return;
        // The picture is drawn at twice the cursor's size for dense screens.
        const int k = std::max(1, pixmap.width() / cursorSize);
        const QPointF factors = GetDpiFactor(nullptr) / k;
        const QPixmap scaled = Scale(pixmap, factors);
        cursor = QCursor(scaled, 1, scaled.height() - 1);
    }
};

PipetteButton::PipetteButton(QWidget* parent) : QToolButton(parent), d(std::make_unique<Private>(m_cursorSize))
{
    setToolTip(toolTipText());
    setCheckable(true);
}

PipetteButton::~PipetteButton()
{
    Discard();
}

void PipetteButton::Initialize(PipetteWidgetInitializer&& initializer)
{
    d->initializer = initializer;
    connect(this, &QAbstractButton::toggled, this, &PipetteButton::OnToggled, Qt::UniqueConnection);
}

void PipetteButton::Discard()
{
    // Views first: they still point at the scene.
    d->views.clear();
    d->scene.reset();
}

int PipetteButton::GetcursorSize() const
{
    return m_cursorSize;
}

QCursor PipetteButton::PipetteCursor() const
{
    return d->cursor;
}

void PipetteButton::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setToolTip(toolTipText());
}

void PipetteButton::OnToggled(bool checked)
{
    if (!checked)
        return;
    if (PrivacyUtils::IsPrivacyAccessGranted(PrivacyUtils::SCREEN_CAPTURE) == PrivacyUtils::GRANTED) {
        InitView();
        return;
    }
    setChecked(false);
    PrivacyUtils::RequestPrivacyAccess(PrivacyUtils::SCREEN_CAPTURE);
}

void PipetteButton::InitView()
{
    Discard();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QRect desktop;
    for (QScreen* screen : screens)
        desktop = desktop.united(screen->geometry());
    d->scene = std::make_unique<QGraphicsScene>(desktop);

    PipetteWidget* panel = CreatePipettePanel(d->initializer);
    if (panel != nullptr)
        d->scene->addWidget(panel)->hide();

    const int cursorScreen = static_cast<int>(screens.indexOf(QGuiApplication::screenAt(QCursor::pos())));
    for (QScreen* screen : screens) {
        auto view = std::make_unique<ScreenView>(d->scene.get(), screen->geometry());
        connect(view.get(), &ScreenView::finish, this, &PipetteButton::OnFinish, Qt::QueuedConnection);
        connect(
            view.get(), &ScreenView::updateColor, this, [this](const QColor& color) { d->pickedColor = color; },
            Qt::QueuedConnection);
        view->SetPipetteWidget(panel);
        view->setCursor(d->cursor);
        d->views.push_back(std::move(view));
    }
    // The view of the cursor's screen is shown last, so that it is on top
    // and has the focus.
    if (cursorScreen >= 0 && cursorScreen < static_cast<int>(d->views.size()))
        std::swap(d->views.back(), d->views[cursorScreen]);
    for (const auto& view : d->views)
        view->show();
}

void PipetteButton::OnFinish(bool isAccepted)
{
    Discard();
    setChecked(false);
    if (isAccepted)
        emit colorPicked(d->pickedColor);
}

} // namespace Orvane::Glimmora
