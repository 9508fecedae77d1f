#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/SizeSettingsWidget.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AutoApplySpinBox.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/FocusForwarder.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/TextGroup.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

#include <limits>
#include <vector>

namespace Orvane::Glimmora {

namespace {

const TextGroup SizeSettingsTexts("SizeSettingsWidget", {"Width", "Height", "Lock aspect ratio", "Invert Proportions"});

using SizeField = AutoApplySpinBox<DoubleSpinBox>;

// Changes a control without its signals, leaving its blocking as it was.
template <class Control, class Change>
void ChangeSizeControlSilently(Control* control, Change change)
{
    const QSignalBlocker blocker(control);
    change(control);
}

} // namespace

struct SizeSettingsWidget::Form
{
    QGridLayout* gridLayout = nullptr;
    QCheckBox* keepRatioCheckBox = nullptr;
    QLabel* widthLabel = nullptr;
    QToolButton* invertProportions = nullptr;
    QLabel* heightLabel = nullptr;
    SizeField* heightSpinBox = nullptr;
    SizeField* widthSpinBox = nullptr;
};

SizeSettingsWidget::SizeSettingsWidget(QWidget* parent) : QFrame(parent), m_form(std::make_unique<Form>())
{
    if (objectName().isEmpty())
        setObjectName("SizeSettingsWidget");
    resize(232, 87);
    setWindowTitle(QString());
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);

    Form& form = *m_form;
    form.gridLayout = new QGridLayout(this);
    form.gridLayout->setObjectName("gridLayout");
    form.gridLayout->setHorizontalSpacing(16);
    form.gridLayout->setVerticalSpacing(7);
    form.gridLayout->setContentsMargins(0, 0, 0, 0);
    form.keepRatioCheckBox = new QCheckBox(this);
    form.keepRatioCheckBox->setObjectName("keepRatioCheckBox");
    form.widthLabel = new QLabel(this);
    form.widthLabel->setObjectName("widthLabel");
    form.widthLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form.widthLabel->setIndent(0);
    form.gridLayout->addWidget(form.widthLabel, 0, 0, 1, 1, Qt::AlignTop);
    form.invertProportions = new QToolButton(this);
    form.invertProportions->setObjectName("invertProportions");
    form.gridLayout->addWidget(form.invertProportions, 0, 1, 1, 1);
    form.heightLabel = new QLabel(this);
    form.heightLabel->setObjectName("heightLabel");
    form.heightLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form.gridLayout->addWidget(form.heightLabel, 0, 2, 1, 1, Qt::AlignTop);
    form.widthSpinBox = new SizeField(this);
    form.widthSpinBox->setObjectName("widthSpinBox");
    QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fixed.setHeightForWidth(form.widthSpinBox->sizePolicy().hasHeightForWidth());
    form.widthSpinBox->setSizePolicy(fixed);
    form.widthSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    form.widthSpinBox->setKeyboardTracking(true);
    form.gridLayout->addWidget(form.widthSpinBox, 1, 0, 1, 1);
    form.gridLayout->addWidget(form.keepRatioCheckBox, 1, 1, 1, 1);
    form.heightSpinBox = new SizeField(this);
    form.heightSpinBox->setObjectName("heightSpinBox");
    fixed.setHeightForWidth(form.heightSpinBox->sizePolicy().hasHeightForWidth());
    form.heightSpinBox->setSizePolicy(fixed);
    form.heightSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    form.gridLayout->addWidget(form.heightSpinBox, 1, 2, 1, 1);
    ApplyTexts();
    QMetaObject::connectSlotsByName(this);

    SetMaximumWidth(std::numeric_limits<double>::max());
    SetMaximumHeight(std::numeric_limits<double>::max());
    SetSpinBoxDecimals(0);

    connect(form.invertProportions, &QToolButton::clicked, this, &SizeSettingsWidget::swapWidthHeightClicked);
    connect(form.keepRatioCheckBox, &QCheckBox::toggled, this, &SizeSettingsWidget::keepRatioChanged);
    connect(form.widthSpinBox, &DoubleSpinBox::apply, this, &SizeSettingsWidget::applyWidth);
    connect(form.widthSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SizeSettingsWidget::widthUpdated);
    connect(form.heightSpinBox, &DoubleSpinBox::apply, this, &SizeSettingsWidget::applyHeight);
    connect(form.heightSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SizeSettingsWidget::heightUpdated);

    // Tab from the height field wraps to the width field with its text
    // selected, ready to be typed over.
    auto* toWidthFirst = new FocusForwarderSelect<QAbstractSpinBox>(form.widthSpinBox);
    auto* toHeight = new FocusForwarderSelect<QAbstractSpinBox>(form.heightSpinBox);
    auto* toWidthAgain = new FocusForwarderSelect<QAbstractSpinBox>(form.widthSpinBox);
    setTabOrder(form.invertProportions, toWidthFirst);
    setTabOrder(toHeight, form.widthSpinBox);
    setTabOrder(form.widthSpinBox, form.heightSpinBox);
    setTabOrder(form.heightSpinBox, toWidthAgain);
}

SizeSettingsWidget::~SizeSettingsWidget() = default;

int SizeSettingsWidget::GetWidth() const
{
    return static_cast<int>(m_form->widthSpinBox->value());
}

int SizeSettingsWidget::GetHeight() const
{
    return static_cast<int>(m_form->heightSpinBox->value());
}

bool SizeSettingsWidget::GetKeepRatio() const
{
    return m_form->keepRatioCheckBox->checkState() != Qt::Unchecked;
}

void SizeSettingsWidget::SetMaximumWidth(double maximum)
{
    ChangeSizeControlSilently(m_form->widthSpinBox, [maximum](SizeField* field) { field->setMaximum(maximum); });
}

void SizeSettingsWidget::SetMaximumHeight(double maximum)
{
    ChangeSizeControlSilently(m_form->heightSpinBox, [maximum](SizeField* field) { field->setMaximum(maximum); });
}

void SizeSettingsWidget::SetSpinBoxDecimals(int decimals)
{
    for (SizeField* field : {m_form->widthSpinBox, m_form->heightSpinBox})
        ChangeSizeControlSilently(field, [decimals](SizeField* f) { f->setDecimals(decimals); });
}

void SizeSettingsWidget::SetUIElementVisible(UIElement element, bool visible)
{
    std::vector<QWidget*> controls;
    switch (element) {
    case Width:
        controls = {m_form->widthLabel, m_form->widthSpinBox};
        break;
    case Height:
        controls = {m_form->heightLabel, m_form->heightSpinBox};
        break;
    case InvertProportions:
        controls = {m_form->invertProportions};
        break;
    case KeepRatio:
        controls = {m_form->keepRatioCheckBox};
        break;
    default:
        return;
    }
    for (QWidget* control : controls) {
        control->setVisible(visible);
        control->setEnabled(visible);
    }
}

void SizeSettingsWidget::OnSetWidth(double width)
{
    ChangeSizeControlSilently(m_form->widthSpinBox, [width](SizeField* field) { field->setValue(width); });
}

void SizeSettingsWidget::OnSetHeight(double height)
{
    ChangeSizeControlSilently(m_form->heightSpinBox, [height](SizeField* field) { field->setValue(height); });
}

void SizeSettingsWidget::OnSetKeepRatio(bool keep)
{
    ChangeSizeControlSilently(m_form->keepRatioCheckBox, [keep](QCheckBox* box) { box->setChecked(keep); });
}

void SizeSettingsWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ApplyTexts();
}

void SizeSettingsWidget::ApplyTexts()
{
    m_form->widthLabel->setText(SizeSettingsTexts("Width")());
    m_form->heightLabel->setText(SizeSettingsTexts("Height")());
    m_form->keepRatioCheckBox->setText(QString());
    m_form->keepRatioCheckBox->setToolTip(SizeSettingsTexts("Lock aspect ratio")());
    m_form->invertProportions->setText(QString());
    m_form->invertProportions->setToolTip(SizeSettingsTexts("Invert Proportions")());
}

} // namespace Orvane::Glimmora
