#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/CompactProgressBar.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/ProgressController.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

namespace {

// Room between the bar and the bottom edge of the picture it covers.
constexpr int COMPACT_BAR_BOTTOM_GAP = 24;

QString CompactProgressBarCancelText()
{
    return QCoreApplication::translate("CompactProgressBar", "Cancel");
}

} // namespace

CompactProgressBar::CompactProgressBar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_controller(new ProgressController(this))
{
    BuildForm();
    Util::FixWidgetStyle::Apply(this);
    m_form.progressBar->setTextVisible(false);
    // The label shows the bar's own percentage format.
    connect(m_form.progressBar, &QProgressBar::valueChanged, this,
            [this] { m_form.progressLabel->setText(m_form.progressBar->text()); });
    connect(m_form.cancelButton, &QToolButton::clicked, this, &CompactProgressBar::OnCancelProgress);
}

CompactProgressBar::~CompactProgressBar()
{
    m_controller->ResetProgressBar(nullptr);
}

void CompactProgressBar::BuildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CompactProgressBar"));
    resize(567, 61);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setProperty("roundedEdges", true);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* mainFrame = new QFrame(this);
    mainFrame->setObjectName(QStringLiteral("mainFrame"));
    layout->addWidget(mainFrame);

    auto* row = new QHBoxLayout(mainFrame);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    row->setContentsMargins(16, 10, 16, 10);
    auto* progress = new QHBoxLayout();
    progress->setObjectName(QStringLiteral("horizontalLayout"));
    progress->setSpacing(14);
    m_form.progressBar = new QProgressBar(mainFrame);
    m_form.progressBar->setObjectName(QStringLiteral("progressBar"));
    m_form.progressBar->setValue(0);
    progress->addWidget(m_form.progressBar);
    m_form.progressLabel = new QLabel(QStringLiteral("0%"), mainFrame);
    m_form.progressLabel->setObjectName(QStringLiteral("progressLabel"));
    m_form.progressLabel->setIndent(0);
    progress->addWidget(m_form.progressLabel);
    row->addLayout(progress);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_form.cancelButton = new QToolButton(mainFrame);
    m_form.cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_form.cancelButton->setProperty("buttonStyle", QStringLiteral("gray"));
    m_form.cancelButton->setText(CompactProgressBarCancelText());
    row->addWidget(m_form.cancelButton);
}

void CompactProgressBar::OnStarted()
{
    m_cancelled = false;
    m_form.cancelButton->setEnabled(false);
    if (QWidget* parent = parentWidget()) {
        // The parent's own corner is its origin: adding its position in its
        // own parent would count that offset twice.
        const QPoint bottomCentre = parent->mapToGlobal(QPoint(parent->width() / 2, parent->height()));
        move(bottomCentre.x() - width() / 2, bottomCentre.y() - height() - COMPACT_BAR_BOTTOM_GAP);
    }
    setModal(true);
    show();
}

void CompactProgressBar::OnFinished(Core::IProgressController::NotifyEvent)
{
    repaint();
    accept();
}

void CompactProgressBar::SetValue(int percent)
{
    m_form.progressBar->setValue(percent);
    m_form.cancelButton->setEnabled(!m_cancelled);
}

boost::intrusive_ptr<Core::IProgressController> CompactProgressBar::GetProgressController() const
{
    return boost::intrusive_ptr<Core::IProgressController>(m_controller.get());
}

void CompactProgressBar::Close()
{
    setFixedSize(1, 1);
}

void CompactProgressBar::reject()
{
    OnCancelProgress();
}

void CompactProgressBar::OnCancelProgress()
{
    m_cancelled = true;
    m_form.cancelButton->setEnabled(false);
    m_controller->SetStop(true);
}

void CompactProgressBar::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form.cancelButton->setText(CompactProgressBarCancelText());
}

} // namespace Orvane::Glimmora
