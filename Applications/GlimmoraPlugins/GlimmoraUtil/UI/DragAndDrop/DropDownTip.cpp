#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DragAndDrop/DropDownTip.h"

#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtUtil/ObjectsConnector.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

DropDownTip::DropDownTip(QWidget* parent)
    : QFrame(parent), m_ui(std::make_unique<Form>()), m_timer(std::make_unique<QTimer>())
{
    // The theme's style sheet selects on these names.
    setObjectName(QStringLiteral("dropDownTip"));
    resize(156, 96);
    setWindowTitle(QString());
    m_ui->horizontalLayout = new QHBoxLayout(this);
    m_ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_ui->horizontalLayout->setSpacing(0);
    m_ui->horizontalLayout->setSizeConstraint(QLayout::SetMinimumSize);
    m_ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_ui->labelsFrame = new QFrame(this);
    m_ui->labelsFrame->setObjectName(QStringLiteral("labelsFrame"));
    m_ui->labelsFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_ui->labelsFrame->setMinimumSize(0, 0);
    m_ui->labelsFrame->setFrameShape(QFrame::NoFrame);
    m_ui->labelsFrame->setFrameShadow(QFrame::Plain);
    m_ui->verticalLayout_2 = new QVBoxLayout(m_ui->labelsFrame);
    m_ui->verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    m_ui->verticalLayout_2->setSpacing(16);
    m_ui->verticalLayout_2->setSizeConstraint(QLayout::SetMinimumSize);
    m_ui->verticalLayout_2->setContentsMargins(40, 8, 40, 8);
    m_ui->imgLabel = new QLabel(QStringLiteral("Img"), m_ui->labelsFrame);
    m_ui->imgLabel->setObjectName(QStringLiteral("imgLabel"));
    m_ui->imgLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_ui->imgLabel->setAlignment(Qt::AlignCenter);
    m_ui->verticalLayout_2->addWidget(m_ui->imgLabel, 0, Qt::AlignCenter);
    m_ui->textLabel = new QLabel(QStringLiteral("infotip text..."), m_ui->labelsFrame);
    m_ui->textLabel->setObjectName(QStringLiteral("textLabel"));
    m_ui->textLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_ui->textLabel->setScaledContents(false);
    m_ui->textLabel->setAlignment(Qt::AlignCenter);
    m_ui->verticalLayout_2->addWidget(m_ui->textLabel, 0, Qt::AlignVCenter);
    m_ui->horizontalLayout->addWidget(m_ui->labelsFrame);
    m_ui->imgLabel->hide();

    // Clicks reach the canvas below the tip.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer->setSingleShot(true);
    connect(m_timer.get(), &QTimer::timeout, this, &DropDownTip::Hide);
    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::BEFORE_RESET_WORKSPACECONTROLLER, this,
                                             QStringLiteral("1OnResetWorkspaceController()"), false);
    hide();
}

DropDownTip::~DropDownTip() = default;

void DropDownTip::ShowHeaderTip(const QString& text, ShowMode mode, int msec)
{
    QWidget* parent = parentWidget();
    parent->removeEventFilter(this);
    const bool isShort = mode.testFlag(Short);
    Util::ApplyWidgetStyle(this, isShort ? QStringLiteral("short") : QStringLiteral("full"), "tipStyle");
    m_ui->imgLabel->setVisible(mode.testFlag(WithImage));
    m_text = text;
    m_ui->textLabel->setWordWrap(mode.testFlag(WordWrap));
    m_ui->textLabel->setText(text);
    Start(msec);
    adjustSize();
    if (!isShort) {
        // The parent's own rectangle: its geometry lies in the grandparent's
        // coordinates and would shift the tip by the parent's position.
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
    updateGeometry();
    move(parent->width() / 2 - width() / 2, 0);
    show();
}

void DropDownTip::Hide()
{
    hide();
}

void DropDownTip::Start(int msec)
{
    if (msec == 0)
        return;
    m_timer->setInterval(msec);
    m_timer->start();
}

bool DropDownTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void DropDownTip::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
}

void DropDownTip::OnResetWorkspaceController()
{
    Hide();
    deleteLater();
}

} // namespace Orvane::Glimmora
