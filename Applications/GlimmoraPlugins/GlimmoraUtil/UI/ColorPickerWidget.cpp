#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ColorPickerWidget.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CustomColors.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/CustomColorSelectWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/PopupPlacement.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "OrvaneWidget/WidgetBinding.h"
#include "OrvaneWidget/ZDoubleSlider.h"
#include "OrvaneWidget/ZFrame.h"
#include "OrvaneWidget/ZSpinBox.h"
#include "ZQtUtil/ObjectsConnector.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

namespace {

constexpr int kQueueSize = 8;

QString swatchStyle(const QColor& color)
{
    return QString("background-color: %2;").arg(color.name());
}

QColor opaque(const QColor& color)
{
    return QColor::fromRgb(color.rgb());
}

ZFrame* panel(QWidget* parent, const char* name)
{
    auto* frame = new ZFrame(parent);
    frame->setObjectName(name);
    return frame;
}

template <class Layout>
Layout* bareLayout(QWidget* widget)
{
    auto* layout = new Layout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

struct ColorPickerWidget::Form
{
    ZFrame* topPanel = nullptr;
    ZFrame* colorMatrixPanel = nullptr;
    ZFrame* otherColorsPanel = nullptr;
    ZFrame* opacityPanel = nullptr;
    QLabel* currentColorDisplayLabel = nullptr;
    QLineEdit* currentColorValueEdit = nullptr;
    QToolButton* pipetteButton = nullptr;
    QLabel* otherColorsTitleLabel = nullptr;
    QToolButton* addCustomColorButton = nullptr;
    ZFrame* otherColorsQueuePanel = nullptr;
    QLabel* opacityTitleLabel = nullptr;
    ZDoubleSlider* opacitySlider = nullptr;
    ZSpinBox* opacitySpinbox = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    QGridLayout* paletteLayout = nullptr;
    QHBoxLayout* queueLayout = nullptr;

    void setupUi(ZFrame* widget)
    {
        topPanel = panel(widget, "topPanel");
        colorMatrixPanel = panel(widget, "colorMatrixPanel");
        otherColorsPanel = panel(widget, "otherColorsPanel");
        opacityPanel = panel(widget, "opacityPanel");

        currentColorDisplayLabel = new QLabel(topPanel);
        currentColorDisplayLabel->setObjectName("currentColorDisplayLabel");
        currentColorValueEdit = new QLineEdit(topPanel);
        currentColorValueEdit->setObjectName("currentColorValueEdit");
        pipetteButton = new QToolButton(topPanel);
        pipetteButton->setObjectName("pipetteButton");

        otherColorsTitleLabel = new QLabel(otherColorsPanel);
        otherColorsTitleLabel->setObjectName("otherColorsTitleLabel");
        addCustomColorButton = new QToolButton(otherColorsPanel);
        addCustomColorButton->setObjectName("addCustomColorButton");
        addCustomColorButton->setText("+");
        otherColorsQueuePanel = panel(otherColorsPanel, "otherColorsQueuePanel");

        opacityTitleLabel = new QLabel(opacityPanel);
        opacityTitleLabel->setObjectName("opacityTitleLabel");
        opacitySlider = new ZDoubleSlider(Qt::Horizontal, opacityPanel);
        opacitySlider->setObjectName("opacitySlider");
        opacitySpinbox = new ZSpinBox(opacityPanel);
        opacitySpinbox->setObjectName("opacitySpinbox");

        buttonGroup = new QButtonGroup(widget);
        buttonGroup->setExclusive(true);

        paletteLayout = bareLayout<QGridLayout>(colorMatrixPanel);
        queueLayout = bareLayout<QHBoxLayout>(otherColorsQueuePanel);

        auto* topLayout = bareLayout<QHBoxLayout>(topPanel);
        topLayout->addWidget(currentColorDisplayLabel);
        topLayout->addWidget(currentColorValueEdit, 0, Qt::AlignLeft | Qt::AlignVCenter);
        topLayout->addWidget(pipetteButton, 1, Qt::AlignRight | Qt::AlignVCenter);

        auto* widgetLayout = bareLayout<QVBoxLayout>(widget);
        widgetLayout->addWidget(topPanel);
        widgetLayout->addWidget(colorMatrixPanel);
        widgetLayout->addWidget(otherColorsPanel);
        widgetLayout->addWidget(opacityPanel);

        // A title row over a control row, the second column taking the room.
        auto* otherLayout = bareLayout<QGridLayout>(otherColorsPanel);
        otherLayout->addWidget(otherColorsTitleLabel, 0, 0, 1, 2, Qt::AlignLeft);
        otherLayout->addWidget(addCustomColorButton, 1, 0);
        otherLayout->addWidget(otherColorsQueuePanel, 1, 1);
        otherLayout->setColumnStretch(1, 1);

        for (int i = 0; i < kQueueSize; ++i) {
            auto* button = new QToolButton(otherColorsQueuePanel);
            button->setCheckable(true);
            button->setEnabled(false);
            buttonGroup->addButton(button);
            queueLayout->addWidget(button);
        }

        auto* opacityLayout = bareLayout<QGridLayout>(opacityPanel);
        opacityLayout->addWidget(opacityTitleLabel, 0, 0, 1, 2);
        opacityLayout->addWidget(opacitySlider, 1, 0);
        opacityLayout->addWidget(opacitySpinbox, 1, 1, Qt::AlignVCenter);
        opacityLayout->setColumnStretch(0, 1);

        Util::bindWidgets(opacitySlider, opacitySpinbox);
        currentColorValueEdit->setValidator(
            new QRegExpValidator(QRegExp("^(#?)[a-fA-F0-9]{6}$", Qt::CaseSensitive), currentColorValueEdit));
        // Positions 0 to 100 in steps of 1 %, which the bound box shows.
        opacitySlider->setMultiplier(100);
        opacitySlider->setDoubleRange(0.0, 1.0);
        opacitySpinbox->setRange(0, 100);
        opacitySpinbox->setSuffix("%");
        opacitySpinbox->setButtonSymbols(QAbstractSpinBox::NoButtons);
        opacitySpinbox->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        // Until a colour is set the opacity is full, so that a first palette
        // click gives the colour as shown rather than a transparent one.
        opacitySlider->setDoubleValue(1.0);
        opacitySpinbox->setValue(100);

        retranslateUi();
    }

    void retranslateUi()
    {
        otherColorsTitleLabel->setText(QCoreApplication::translate("ColorPickerWidget", "Other:"));
        opacityTitleLabel->setText(QCoreApplication::translate("ColorPickerWidget", "Opacity:"));
    }
};

ColorPickerWidget::ColorPickerWidget(QWidget* parent) : ZFrame(parent), m_form(std::make_unique<Form>())
{
    m_form->setupUi(this);

    Util::ObjectsConnector::registerEmitter(
        GlimmoraInt::IObjectsConnectorID::TRACK_ONCE_EVENT_STRING, this,
        "2trackOnceEventString(const std::string&, const PhotoCore::ParamListString&)", false);

    const auto& palette = paletteColors();
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 9; ++column) {
            const QColor& color = palette[row * 9 + column];
            auto* button = new QToolButton(m_form->colorMatrixPanel);
            button->setCheckable(true);
            m_form->buttonGroup->addButton(button);
            m_form->paletteLayout->addWidget(button, row, column);
            button->setStyleSheet(swatchStyle(color));
            m_colorButtons[color.rgb()] = button;
        }
    }

    const QStringList customColors = loadCustomColors();
    for (int i = 0; i < customColors.size() && i < kQueueSize; ++i) {
        if (!QColor::isValidColor(customColors[i]))
            continue;
        auto* button = qobject_cast<QAbstractButton*>(m_form->queueLayout->itemAt(i)->widget());
        const QColor color(customColors[i]);
        button->setEnabled(true);
        button->setStyleSheet(swatchStyle(color));
        m_colorButtons[color.rgb()] = button;
    }

    connect(m_form->currentColorValueEdit, &QLineEdit::textChanged, [this](const QString& text) { onValueText(text); });
    connect(m_form->pipetteButton, &QToolButton::clicked, this, &ColorPickerWidget::onPipette);
    connect(m_form->buttonGroup, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled),
            [this](QAbstractButton* button, bool checked) { onButtonToggled(button, checked); });
    connect(m_form->addCustomColorButton, &QToolButton::clicked, this, &ColorPickerWidget::onCustomColorButtonClicked);
    connect(m_form->opacitySlider, &ZDoubleSlider::doubleValueChanged, [this](double value) { onOpacity(value); });
}

ColorPickerWidget::~ColorPickerWidget() = default;

const QColor& ColorPickerWidget::currentColor() const
{
    return m_currentColor;
}

double ColorPickerWidget::opacity() const
{
    return m_form->opacitySlider->doubleValue();
}

void ColorPickerWidget::setOpacity(double opacity)
{
    m_form->opacitySlider->setDoubleValue(opacity);
}

void ColorPickerWidget::setCurrentColor(const QColor& color)
{
    if (!color.isValid() || color == m_currentColor)
        return;
    m_currentColor = color;
    if (m_opacityAdjustmentAvailable)
        setOpacity(color.alphaF());
    if (QAbstractButton* button = m_colorButtons.value(color.rgb(), nullptr)) {
        button->setChecked(true);
        return;
    }
    clearCheckedColorButton();
    updateColorValueWidgets();
}

bool ColorPickerWidget::opacityAdjustmentAvailable() const
{
    return m_opacityAdjustmentAvailable;
}

void ColorPickerWidget::setOpacityAdjustmentAvailable(bool available)
{
    m_opacityAdjustmentAvailable = available;
    m_form->opacityPanel->setVisible(available);
    if (available && m_currentColor.isValid())
        setOpacity(m_currentColor.alphaF());
}

void ColorPickerWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi();
    ZFrame::changeEvent(event);
}

void ColorPickerWidget::clearCheckedColorButton()
{
    QAbstractButton* checked = m_form->buttonGroup->checkedButton();
    if (checked == nullptr)
        return;
    m_form->buttonGroup->setExclusive(false);
    checked->setChecked(false);
    m_form->buttonGroup->setExclusive(true);
}

void ColorPickerWidget::updateColorValueWidgets()
{
    const QColor shown = opaque(m_currentColor);
    m_form->currentColorDisplayLabel->setStyleSheet(swatchStyle(shown));
    m_form->currentColorValueEdit->setText(shown.name());
}

void ColorPickerWidget::onButtonToggled(QAbstractButton* button, bool checked)
{
    if (!checked)
        return;
    const QRgb key = m_colorButtons.key(button, 0);
    if (!m_colorButtons.contains(key) || m_colorButtons.value(key) != button)
        return;
    m_currentColor = QColor::fromRgb(key);
    if (m_opacityAdjustmentAvailable)
        m_currentColor.setAlphaF(opacity());
    const QColor shown = opaque(m_currentColor);
    m_form->currentColorDisplayLabel->setStyleSheet(swatchStyle(shown));
    m_form->currentColorValueEdit->setText(shown.name());
    emit colorChanged(m_currentColor);
    emit trackOnceEventString(PhotoCore::IStatisticsEventHandler::NAME_COLORPICKER_APPLIED,
                              {{PhotoCore::IStatisticsEventHandler::KEY_COLORPICKER_TOOL,
                                PhotoCore::IStatisticsEventHandler::VAL_COLORPICKER_TOOL_TABLE}});
}

void ColorPickerWidget::onValueText(const QString& text)
{
    if (text.isEmpty())
        return;
    QLineEdit* edit = m_form->currentColorValueEdit;
    if (!text.startsWith('#')) {
        edit->setText('#' + text);
        return;
    }
    if (!edit->hasAcceptableInput() || !QColor::isValidColor(text))
        return;
    m_currentColor = QColor(text);
    if (m_opacityAdjustmentAvailable)
        m_currentColor.setAlphaF(opacity());
    if (QAbstractButton* button = m_colorButtons.value(m_currentColor.rgb(), nullptr)) {
        button->setChecked(true);
        emit colorChanged(m_currentColor);
        return;
    }
    clearCheckedColorButton();
    m_form->currentColorDisplayLabel->setStyleSheet(swatchStyle(opaque(m_currentColor)));
    emit colorChanged(m_currentColor);
}

void ColorPickerWidget::onOpacity(double opacity)
{
    // Without a colour there is nothing to make transparent.
    if (!m_opacityAdjustmentAvailable || !m_currentColor.isValid())
        return;
    m_currentColor.setAlphaF(opacity);
    emit colorChanged(m_currentColor);
}

void ColorPickerWidget::onPipette()
{
    emit pipetteRequested();
    emit closeRequested();
    emit trackOnceEventString(PhotoCore::IStatisticsEventHandler::NAME_COLORPICKER_APPLIED,
                              {{PhotoCore::IStatisticsEventHandler::KEY_COLORPICKER_TOOL,
                                PhotoCore::IStatisticsEventHandler::VAL_COLORPICKER_TOOL_PIPETTE}});
}

void ColorPickerWidget::onCustomColorButtonClicked()
{
    QToolButton* add = m_form->addCustomColorButton;
    QDialog dialog(add);
    const QSize addSize = add->size();
    auto* selector = new CustomColorSelectWidget(&dialog);
    auto* dialogLayout = bareLayout<QVBoxLayout>(&dialog);
    dialogLayout->addWidget(selector);
    dialog.setWindowFlags(Qt::Popup);
    dialog.setProperty("roundedEdges", true);
    Util::FixWidgetStyle::Apply(&dialog);
    selector->setColor(m_currentColor);
    selector->adjustSize();

    // The mixed colour is offered, not taken: the caller answers with
    // setCurrentColor as it does for every colour this panel offers.
    connect(selector, &CustomColorSelectWidget::colorChanged, this, [this](const QColor& color) {
        QColor offered = color;
        if (m_opacityAdjustmentAvailable)
            offered.setAlphaF(opacity());
        emit colorChanged(offered);
    });

    dialog.adjustSize();
    dialog.show();
    const QPoint centre = add->mapToGlobal(QPoint(addSize.width() / 2, addSize.height() / 2));
    dialog.move(placeColorPopup(centre, dialog.geometry(), QRect()));
    dialog.exec();

    if (!m_currentColor.isValid() || !appendCustomColor(m_currentColor.name()))
        return;
    auto* recycled = qobject_cast<QAbstractButton*>(m_form->queueLayout->itemAt(kQueueSize - 1)->widget());
    if (recycled->isEnabled()) {
        for (auto it = m_colorButtons.begin(); it != m_colorButtons.end();)
            it = it.value() == recycled ? m_colorButtons.erase(it) : std::next(it);
    }
    // Checked before it is mapped: the colour is the current one already,
    // so the toggle offers nothing new.
    recycled->setStyleSheet(swatchStyle(m_currentColor));
    recycled->setEnabled(true);
    recycled->setChecked(true);
    m_form->queueLayout->removeWidget(recycled);
    m_form->queueLayout->insertWidget(0, recycled);
    m_colorButtons[m_currentColor.rgb()] = recycled;
}

} // namespace Orvane::Glimmora
