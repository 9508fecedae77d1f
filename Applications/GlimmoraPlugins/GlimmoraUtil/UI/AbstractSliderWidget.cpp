#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractSliderWidget.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClickSlider.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ElidedLabel.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/FocusForwarder.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ValidationSpinBox.h"
#include "Applications/GlimmoraPlugins/Interfaces/PropertyConstants.h"
#include "ZQtUtil/ObjectsConnector.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace Orvane::Glimmora {

struct AbstractSliderWidget::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* labelFrame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    ElidedLabel* label = nullptr;
    ValidationSpinBox<QSpinBox>* spinBox = nullptr;
    QFrame* sliderFrame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    ClickSlider* slider = nullptr;

    // A plain frame holding one row of the form.
    static QFrame* Row(QWidget* widget, const char* name, const char* layoutName, int spacing, QHBoxLayout*& layout)
    {
        auto* frame = new QFrame(widget);
        frame->setObjectName(name);
        frame->setFrameShape(QFrame::NoFrame);
        frame->setFrameShadow(QFrame::Plain);
        layout = new QHBoxLayout(frame);
        layout->setObjectName(layoutName);
        layout->setSpacing(spacing);
        layout->setContentsMargins(0, 0, 0, 0);
        return frame;
    }

    void setupUi(QWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName("AbstractSliderWidget");
        widget->resize(145, 46);
        verticalLayout = new QVBoxLayout(widget);
        verticalLayout->setObjectName("verticalLayout");
        verticalLayout->setSpacing(8);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        labelFrame = Row(widget, "labelFrame", "horizontalLayout", 0, horizontalLayout);

        label = new ElidedLabel(labelFrame);
        label->setObjectName("label");
        QSizePolicy labelPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        labelPolicy.setHorizontalStretch(0);
        labelPolicy.setVerticalStretch(0);
        label->setSizePolicy(labelPolicy);
        label->setLineWidth(0);
        horizontalLayout->addWidget(label);

        spinBox = new ValidationSpinBox<QSpinBox>(labelFrame);
        spinBox->setObjectName("spinBox");
        spinBox->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
        spinBox->setLayoutDirection(Qt::RightToLeft);
        spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
        spinBox->setMaximum(100);
        horizontalLayout->addWidget(spinBox);

        sliderFrame = Row(widget, "sliderFrame", "horizontalLayout_2", 8, horizontalLayout_2);

        slider = new ClickSlider(sliderFrame);
        slider->setObjectName("slider");
        slider->setSizePolicy(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
        slider->setMinimum(0);
        slider->setMaximum(100);
        slider->setOrientation(Qt::Horizontal);
        slider->QObject::setProperty("interaction", QVariant(true));
        horizontalLayout_2->addWidget(slider);

        verticalLayout->addWidget(labelFrame);
        verticalLayout->addWidget(sliderFrame);

        QObject::connect(spinBox, SIGNAL(valueChanged(int)), slider, SLOT(setValue(int)));
        QObject::connect(slider, SIGNAL(valueChanged(int)), spinBox, SLOT(setValue(int)));
        QMetaObject::connectSlotsByName(widget);
    }
};

struct AbstractSliderWidget::Conversion
{
    Conversion(int min, int max, int visibleMin, int visibleMax)
        : minimum(min),
          maximum(max),
          visibleMinimum(visibleMin),
          visibleMaximum(visibleMax),
          minimumD(min),
          maximumD(max),
          visibleMinimumD(visibleMin),
          visibleMaximumD(visibleMax)
    {
    }

    // Maps x of [fromLow, fromHigh] onto [toLow, toHigh]. An empty source
    // range has no slope: every value lands on the target's lower end.
    static int Map(double x, double fromLow, double fromHigh, double toLow, double toHigh)
    {
        if (fromHigh == fromLow)
            return static_cast<int>(std::lround(toLow));
        return static_cast<int>(std::lround((x - fromLow) * (toHigh - toLow) / (fromHigh - fromLow) + toLow));
    }

    int ToPosition(int value) const { return Map(value, minimumD, maximumD, visibleMinimumD, visibleMaximumD); }
    int ToValue(int position) const { return Map(position, visibleMinimumD, visibleMaximumD, minimumD, maximumD); }

    int minimum;
    int maximum;
    int visibleMinimum;
    int visibleMaximum;
    double minimumD;
    double maximumD;
    double visibleMinimumD;
    double visibleMaximumD;
};

namespace {

// Blocks an object's signals for a scope and restores the state it found,
// also when the scope is left by an exception.
class SignalBlock
{
public:
    explicit SignalBlock(QObject* object) : m_object(object), m_previous(object->blockSignals(true)) {}
    ~SignalBlock() { m_object->blockSignals(m_previous); }
    SignalBlock(const SignalBlock&) = delete;
    SignalBlock& operator=(const SignalBlock&) = delete;

private:
    QObject* m_object;
    bool m_previous;
};

} // namespace

AbstractSliderWidget::AbstractSliderWidget(QWidget* parent, Qt::WindowFlags flags)
    : AbstractSliderFrame(parent, flags), m_form(std::make_unique<Form>())
{
    m_form->setupUi(this);
    m_form->label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_form->slider, &QSlider::valueChanged, this,
            [this](int position) { emit valueChanging(ToValue(position)); });
    connect(
        this, &QObject::objectNameChanged, this,
        [this](const QString& name) {
            m_form->spinBox->setObjectName("spinBox" + name);
            m_form->slider->setObjectName("slider" + name);
        },
        Qt::DirectConnection);
    SetupUI(m_form->spinBox, m_form->slider);
    m_conversion = std::make_unique<Conversion>(m_form->slider->minimum(), m_form->slider->maximum(),
                                                m_form->slider->minimum(), m_form->slider->maximum());
    connect(static_cast<AbstractSliderFrame*>(this), &AbstractSliderFrame::valueChangeFinished, this,
            &AbstractSliderWidget::valueChangeFinished);
    connect(static_cast<AbstractSliderFrame*>(this), &AbstractSliderFrame::valueChangeStarted, this,
            &AbstractSliderWidget::valueChangeStarted);
}

AbstractSliderWidget::~AbstractSliderWidget() = default;

AbstractSliderWidget& AbstractSliderWidget::SetConstraint(int minimum, int maximum)
{
    const QString fillType = property(ClickSlider::SLIDER_FILL_TYPE_TAG).toString();
    if (!fillType.isEmpty())
        Util::ApplyWidgetStyle(m_form->slider, fillType, ClickSlider::SLIDER_FILL_TYPE_TAG);
    const QVariant fillColor = property(PropertyConstants::FILL_COLOR);
    if (!fillColor.isNull())
        Util::ApplyWidgetStyle(m_form->slider, fillColor.toString(), PropertyConstants::FILL_COLOR);

    SignalBlock sliderBlock(m_form->slider);
    SignalBlock spinBoxBlock(m_form->spinBox);
    m_conversion = std::make_unique<Conversion>(minimum, maximum, minimum, maximum);
    SetConstraintImpl();
    return *this;
}

void AbstractSliderWidget::SetVisibleConstraint(int minimum, int maximum)
{
    m_conversion = std::make_unique<Conversion>(m_conversion->minimum, m_conversion->maximum, minimum, maximum);
    SetConstraintImpl();
}

void AbstractSliderWidget::SetConstraintImpl()
{
    m_form->slider->setMinimum(m_conversion->visibleMinimum);
    m_form->slider->setMaximum(m_conversion->visibleMaximum);
    m_form->spinBox->setMinimum(m_conversion->visibleMinimum);
    m_form->spinBox->setMaximum(m_conversion->visibleMaximum);
}

AbstractSliderWidget& AbstractSliderWidget::SetValue(int value)
{
    SignalBlock sliderBlock(m_form->slider);
    SignalBlock spinBoxBlock(m_form->spinBox);
    const int position = ToPosition(value);
    m_form->slider->setValue(position);
    m_form->spinBox->setValue(position);
    return *this;
}

int AbstractSliderWidget::GetValue() const
{
    return ToValue(m_form->slider->value());
}

int AbstractSliderWidget::GetVisibleValue() const
{
    return m_form->slider->value();
}

int AbstractSliderWidget::ToPosition(int value) const
{
    return m_conversion->ToPosition(value);
}

int AbstractSliderWidget::ToValue(int position) const
{
    return m_conversion->ToValue(position);
}

void AbstractSliderWidget::ApplySliderValue(int value)
{
    clearFocus();
    emit valueChangeStarted();
    m_form->slider->setValue(ToPosition(value));
    emit valueChangeFinished();
}

void AbstractSliderWidget::ChangeValue(bool increase)
{
    if (!m_form->slider->isVisible())
        return;
    const int step = m_form->slider->singleStep();
    ApplySliderValue(m_form->slider->value() + (increase ? step : -step));
}

void AbstractSliderWidget::SetIncreaseEventName(const QString& id, bool enable)
{
    if (enable)
        Util::ObjectsConnector::registerReceiver(id, this, "1ChangeValue(bool)", false);
    else
        Util::ObjectsConnector::unregisterReceiver(id, this, "1ChangeValue(bool)");
}

AbstractSliderWidget& AbstractSliderWidget::SetPageStep(int step)
{
    m_form->slider->setPageStep(step);
    return *this;
}

int AbstractSliderWidget::PageStep() const
{
    return m_form->slider->pageStep();
}

void AbstractSliderWidget::SetPercentMode(bool percent)
{
    if (percent)
        m_form->spinBox->setSuffix("%");
}

void AbstractSliderWidget::SetEditable(bool editable)
{
    m_form->spinBox->setReadOnly(!editable);
    m_form->spinBox->setFocusPolicy(editable ? Qt::ClickFocus : Qt::NoFocus);
    m_form->spinBox->setContextMenuPolicy(editable ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

void AbstractSliderWidget::SetLabelVisible(bool visible)
{
    m_form->label->setVisible(visible);
}

void AbstractSliderWidget::MoveSpinboxToSlider()
{
    m_form->horizontalLayout->removeWidget(m_form->spinBox);
    m_form->horizontalLayout_2->addWidget(m_form->spinBox);
}

AbstractSliderWidget* AbstractSliderWidget::SetTabOrderNext(AbstractSliderWidget* next)
{
    m_nextSpinBox = next->m_form->spinBox;
    QWidget::setTabOrder(m_form->spinBox, m_nextSpinBox);
    return next;
}

AbstractSliderWidget* AbstractSliderWidget::SetTabOrderPrev(AbstractSliderWidget* previous)
{
    auto* forwarder = new FocusForwarderSelect<QAbstractSpinBox>(previous->m_form->spinBox);
    QWidget::setTabOrder(forwarder, m_form->spinBox);
    return this;
}

void AbstractSliderWidget::SetTabOrderLast(AbstractSliderWidget* first)
{
    auto* forwarder = new FocusForwarderSelect<QAbstractSpinBox>(first->m_form->spinBox);
    QWidget::setTabOrder(m_form->spinBox, forwarder);
}

const QWidget* AbstractSliderWidget::GetWidget() const
{
    return this;
}

QWidget* AbstractSliderWidget::GetWidget()
{
    return this;
}

void AbstractSliderWidget::SetText(const QString& text)
{
    m_form->label->SetOriginText(text);
}

QString AbstractSliderWidget::GetText() const
{
    return m_form->label->GetOriginText();
}

void AbstractSliderWidget::setWhatsThis(const QString& text)
{
    SetText(text);
}

bool AbstractSliderWidget::setProperty(const char* name, const QVariant& value)
{
    if (qstrcmp(name, PropertyConstants::UI_INTERACTION) == 0)
        return m_form->slider->QObject::setProperty(name, value);
    return QObject::setProperty(name, value);
}

void AbstractSliderWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}

ClickSlider* AbstractSliderWidget::GetSlider() const
{
    return m_form->slider;
}

QSpinBox* AbstractSliderWidget::GetSpinBox() const
{
    return m_form->spinBox;
}

ElidedLabel* AbstractSliderWidget::GetLabel() const
{
    return m_form->label;
}

} // namespace Orvane::Glimmora
