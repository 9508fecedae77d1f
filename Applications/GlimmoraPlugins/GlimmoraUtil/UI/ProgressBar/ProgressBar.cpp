#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/ProgressBar.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/Details/StatusMessageRotator.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/ProgressController.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

namespace {

constexpr uint32_t TIP_INTERVAL_MS = 8000;

QString ProgressBarCancelText()
{
    return QCoreApplication::translate("ProgressBar", "Cancel");
}

} // namespace

ProgressBar::ProgressBar(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_controller(new ProgressController(this))
{
    m_rotator = std::make_unique<StatusMessageRotator>(StatusMessageRotator::ByTimer, TIP_INTERVAL_MS,
                                                       [this](const QString& text) { OnDescriptionChanged(text); });
    BuildForm();

    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::PROGRESS_DESCRIPTION_CHANGED, this,
                                             QStringLiteral("1OnDescriptionChanged(QString)"), false);
    connect(m_form.cancelButton, &QToolButton::clicked, this, &ProgressBar::OnCancelProgress);
    connect(this, &QDialog::accepted, this, [this] { m_rotator->Stop(); });

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_form.progressBar->setTextVisible(false);
    auto* overlay = new QWidget(m_form.progressBar);
    overlay->setObjectName(QStringLiteral("progressOverlay"));
    // A theme that gives every widget a background would otherwise paint the
    // overlay over the left end of the bar.
    overlay->setStyleSheet(QStringLiteral("#progressOverlay { background: transparent; }"));
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    adjustSize();
}

ProgressBar::~ProgressBar()
{
    // The core may hold the controller longer than this window.
    m_controller->ResetProgressBar(nullptr);
    m_rotator.reset();
}

void ProgressBar::BuildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ProgressBar"));
    resize(400, 300);
    // adjustSize() shrinks the dialog to its contents, which would leave the
    // bar a stub while no tip is shown.
    setMinimumWidth(400);
    setWindowTitle(QString());

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(10);
    layout->setContentsMargins(32, 32, 32, 30);

    m_form.processLabel = new QLabel(QStringLiteral("Erasing in progress, please wait…"), this);
    m_form.processLabel->setObjectName(QStringLiteral("processLabel"));
    m_form.processLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_form.processLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_form.processLabel->setWordWrap(true);
    m_form.processLabel->setMargin(0);
    layout->addWidget(m_form.processLabel);

    m_form.progressBar = new QProgressBar(this);
    m_form.progressBar->setObjectName(QStringLiteral("progressBar"));
    m_form.progressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_form.progressBar->setValue(0);
    layout->addWidget(m_form.progressBar);

    m_form.percentLabel = new QLabel(this);
    m_form.percentLabel->setObjectName(QStringLiteral("percentLabel"));
    m_form.percentLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    layout->addWidget(m_form.percentLabel);

    m_form.cancelButtonFrame = new QFrame(this);
    m_form.cancelButtonFrame->setObjectName(QStringLiteral("cancelButtonFrame"));
    auto* buttons = new QHBoxLayout(m_form.cancelButtonFrame);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 2, 0, 2);
    m_form.cancelButton = new QToolButton(m_form.cancelButtonFrame);
    m_form.cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_form.cancelButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_form.cancelButton->setProperty("buttonStyle", QStringLiteral("gray"));
    buttons->addWidget(m_form.cancelButton, 0, Qt::AlignRight);
    layout->addWidget(m_form.cancelButtonFrame);

    m_form.percentLabel->setText(QString());
    m_form.cancelButton->setText(ProgressBarCancelText());
}

void ProgressBar::OnStarted()
{
    m_cancelled = false;
    m_form.cancelButton->setEnabled(false);
    m_rotator->Start();
    adjustSize();
    if (QWidget* parent = parentWidget())
        move(parent->mapToGlobal(parent->rect().center()) - rect().center());
    setModal(true);
    show();
}

void ProgressBar::OnFinished(Core::IProgressController::NotifyEvent event)
{
    emit progressFinished(event);
    accept();
}

void ProgressBar::SetValue(int percent)
{
    m_form.progressBar->setValue(percent);
    m_form.percentLabel->setText(QStringLiteral("%1%").arg(percent));
    m_form.cancelButton->setEnabled(!m_cancelled);
    m_rotator->OnProgress(percent);
}

boost::intrusive_ptr<Core::IProgressController> ProgressBar::GetProgressController() const
{
    return boost::intrusive_ptr<Core::IProgressController>(m_controller.get());
}

void ProgressBar::SetInfiniteProgress(bool infinite)
{
    m_form.cancelButtonFrame->setVisible(!infinite);
    m_form.percentLabel->setVisible(!infinite);
    m_form.progressBar->setRange(0, infinite ? 0 : 100);
}

void ProgressBar::reject()
{
    OnCancelProgress();
}

void ProgressBar::OnCancelProgress()
{
    m_cancelled = true;
    m_form.cancelButton->setEnabled(false);
    m_controller->SetStop(true);
}

void ProgressBar::OnDescriptionChanged(const QString& text)
{
    const QRect measured = m_form.processLabel->fontMetrics().boundingRect(QRect(0, 0, m_form.processLabel->width(), 0),
                                                                           Qt::TextWordWrap, text);
    m_form.processLabel->setText(text);
    m_form.processLabel->setFixedHeight(measured.height());
    adjustSize();
}

void ProgressBar::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_form.percentLabel->setText(QString());
        m_form.cancelButton->setText(ProgressBarCancelText());
    }
}

} // namespace Orvane::Glimmora
