#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/CustomColorSelectWidget.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/ColorPlaneWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace Orvane::Glimmora {

namespace {

QString hueText()
{
    return QCoreApplication::translate("CustomColorSelectWidget", "Hue");
}

} // namespace

struct CustomColorSelectWidget::Form
{
    ColorPlaneWidget* plane = nullptr;
    ZFrame* huePanel = nullptr;
    QLabel* hueLabel = nullptr;
    QSlider* hueSlider = nullptr;
};

CustomColorSelectWidget::CustomColorSelectWidget(QWidget* parent) : ZFrame(parent), m_form(std::make_unique<Form>())
{
    m_form->plane = new ColorPlaneWidget(this);
    m_form->plane->setObjectName("colorPlane");
    m_form->huePanel = new ZFrame(this);
    m_form->huePanel->setObjectName("huePanel");
    m_form->hueLabel = new QLabel(m_form->huePanel);
    m_form->hueLabel->setObjectName("hueLabel");
    m_form->hueSlider = new QSlider(m_form->huePanel);
    m_form->hueSlider->setObjectName("hueSlider");

    auto* panelLayout = new QVBoxLayout(m_form->huePanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(m_form->hueLabel);
    panelLayout->addWidget(m_form->hueSlider);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_form->plane);
    layout->addWidget(m_form->huePanel);

    m_form->hueSlider->setOrientation(Qt::Horizontal);
    m_form->hueSlider->setRange(0, 359);
    m_form->hueLabel->setText(hueText());

    connect(m_form->plane, &ColorPlaneWidget::hsvColorChanged, [this](const QColor& color) {
        m_color = color;
        emit colorChanged(color.toRgb());
    });
    connect(m_form->hueSlider, &QSlider::valueChanged, m_form->plane, &ColorPlaneWidget::setHue);
}

CustomColorSelectWidget::~CustomColorSelectWidget() = default;

void CustomColorSelectWidget::setColor(const QColor& color)
{
    m_color = color.toHsv();
    QTimer::singleShot(0, this, [this] {
        // The slider reaches the plane's hue first, which may report the
        // colour under the old point; the stored colour is shown regardless.
        const QColor shown = m_color;
        m_form->hueSlider->setValue(std::clamp(shown.hue(), 0, 360));
        m_form->plane->setColor(shown);
    });
}

ColorPlaneWidget* CustomColorSelectWidget::plane() const
{
    return m_form->plane;
}

QSlider* CustomColorSelectWidget::hueSlider() const
{
    return m_form->hueSlider;
}

void CustomColorSelectWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->hueLabel->setText(hueText());
    ZFrame::changeEvent(event);
}

} // namespace Orvane::Glimmora
