#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ManualSelectionWidget.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractSliderWidget.h"

#include <QFrame>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

namespace {

// The tool resets the sliders to these same values.
constexpr int kDefaultThreshold = 168;
constexpr int kDefaultRadius = 75;

QFrame* ManualSelectionLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return line;
}

QToolButton* ManualSelectionButton(QWidget* parent, const char* name, const char* text, const char* style)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString());
    button->setText(QString::fromLatin1(text));
    button->setProperty("buttonStyle", QString::fromLatin1(style));
    return button;
}

} // namespace

struct ManualSelectionWidget::Form
{
    QFrame* mainFrame = nullptr;
    QFrame* slidersFrame = nullptr;
    AbstractSliderWidget* thresholdWidget = nullptr;
    AbstractSliderWidget* radiusWidget = nullptr;
    QFrame* btnFrame = nullptr;
    QToolButton* resetBtn = nullptr;
    QToolButton* removeBtn = nullptr;
    QLabel* textToolTipLabel = nullptr;
};

ManualSelectionWidget::ManualSelectionWidget(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Form>())
{
    // The theme's style sheet selects on these names.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ManualSelectionWidget"));
    resize(220, 404);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setWindowTitle(QStringLiteral("Form"));
    Form& ui = *m_ui;
    ui.mainFrame = new QFrame(this);
    ui.mainFrame->setObjectName(QStringLiteral("mainFrame"));
    ui.mainFrame->setGeometry(0, 0, 216, 400);
    auto* mainLayout = new QVBoxLayout(ui.mainFrame);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(16);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    ui.slidersFrame = new QFrame(ui.mainFrame);
    ui.slidersFrame->setObjectName(QStringLiteral("slidersFrame"));
    auto* sliderLayout = new QVBoxLayout(ui.slidersFrame);
    sliderLayout->setObjectName(QStringLiteral("sliderLayout"));
    sliderLayout->setSpacing(0);
    sliderLayout->setContentsMargins(16, 0, 16, 0);
    ui.thresholdWidget = new AbstractSliderWidget(ui.slidersFrame);
    ui.thresholdWidget->setObjectName(QStringLiteral("thresholdWidget"));
    sliderLayout->addWidget(ui.thresholdWidget);
    ui.radiusWidget = new AbstractSliderWidget(ui.slidersFrame);
    ui.radiusWidget->setObjectName(QStringLiteral("radiusWidget"));
    sliderLayout->addWidget(ui.radiusWidget);
    mainLayout->addWidget(ui.slidersFrame);
    mainLayout->addWidget(ManualSelectionLine(ui.mainFrame, "topLine"));

    ui.btnFrame = new QFrame(ui.mainFrame);
    ui.btnFrame->setObjectName(QStringLiteral("btnFrame"));
    auto* buttonLayout = new QVBoxLayout(ui.btnFrame);
    buttonLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    buttonLayout->setSpacing(16);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    ui.resetBtn = ManualSelectionButton(ui.btnFrame, "resetBtn", "Reset", "gray");
    ui.resetBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    buttonLayout->addWidget(ui.resetBtn, 0, Qt::AlignHCenter);
    ui.removeBtn = ManualSelectionButton(ui.btnFrame, "removeBtn", "Remove", "common");
    buttonLayout->addWidget(ui.removeBtn, 0, Qt::AlignHCenter);
    buttonLayout->addWidget(ManualSelectionLine(ui.btnFrame, "bottomBtnFrameLine"), 0, Qt::AlignHCenter);
    mainLayout->addWidget(ui.btnFrame);

    ui.textToolTipLabel = new QLabel(QStringLiteral("TextLabel"), ui.mainFrame);
    ui.textToolTipLabel->setObjectName(QStringLiteral("textToolTipLabel"));
    ui.textToolTipLabel->setTextFormat(Qt::AutoText);
    ui.textToolTipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.textToolTipLabel->setWordWrap(true);
    mainLayout->addWidget(ui.textToolTipLabel, 0, Qt::AlignHCenter);
    mainLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Moving the threshold slider right lowers the threshold.
    ui.thresholdWidget->SetConstraint(245, 55);
    ui.thresholdWidget->SetVisibleConstraint(10, 200);
    ui.thresholdWidget->SetValue(kDefaultThreshold);
    ui.radiusWidget->SetConstraint(25, 250);
    ui.radiusWidget->SetVisibleConstraint(10, 100);
    ui.radiusWidget->SetValue(kDefaultRadius);

    connect(ui.removeBtn, &QToolButton::clicked, this, &ManualSelectionWidget::removeBtnPressed);
    connect(ui.resetBtn, &QToolButton::clicked, this, &ManualSelectionWidget::resetBtnPressed);
    connect(ui.thresholdWidget, &AbstractSliderWidget::valueChangeFinished, this,
            [this] { emit thresholdChanged(GetThreshold()); });
    connect(ui.radiusWidget, &AbstractSliderWidget::valueChangeFinished, this,
            [this] { emit radiusChanged(GetRadius()); });
}

ManualSelectionWidget::~ManualSelectionWidget() = default;

void ManualSelectionWidget::ActivateStep(Step step)
{
    if (step == m_step)
        return;
    m_step = step;
    if (step == Select)
        ActivateSelectStep();
    else if (step == FinishSelection)
        ActivateFinishSelectionStep();
}

void ManualSelectionWidget::Configure(Config config)
{
    m_ui->thresholdWidget->SetText(config.thresholdTitle);
    m_ui->radiusWidget->SetText(config.radiusTitle);
    m_ui->removeBtn->setText(config.removeText);
    m_ui->resetBtn->setText(config.resetText);
    m_selectHint = std::move(config.selectHint);
    m_finishHint = std::move(config.finishHint);
    if (m_step == Select || m_step == FinishSelection)
        UpdateToolTip();
}

int ManualSelectionWidget::GetThreshold() const
{
    return m_ui->thresholdWidget->GetValue();
}

int ManualSelectionWidget::GetRadius() const
{
    return m_ui->radiusWidget->GetValue();
}

void ManualSelectionWidget::SetThreshold(int threshold)
{
    m_ui->thresholdWidget->SetValue(threshold);
}

void ManualSelectionWidget::SetRadius(int radius)
{
    m_ui->radiusWidget->SetValue(radius);
}

void ManualSelectionWidget::ActivateSelectStep()
{
    m_ui->btnFrame->hide();
    UpdateToolTip();
}

void ManualSelectionWidget::ActivateFinishSelectionStep()
{
    m_ui->btnFrame->show();
    UpdateToolTip();
}

void ManualSelectionWidget::UpdateToolTip()
{
    if (m_step == Select)
        m_ui->textToolTipLabel->setText(m_selectHint);
    else if (m_step == FinishSelection)
        m_ui->textToolTipLabel->setText(m_finishHint);
}

} // namespace Orvane::Glimmora
