#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ToolButtonWithIcon.h"

#include "OrvaneWidget/WidgetBinding.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace Orvane::Glimmora {

struct ToolButtonWithIcon::Form
{
    QHBoxLayout* layout = nullptr;
    QLabel* iconLabel = nullptr;
    QLabel* textLabel = nullptr;
};

ToolButtonWithIcon::ToolButtonWithIcon(QWidget* parent) : QToolButton(parent), m_form(std::make_unique<Form>())
{
    if (objectName().isEmpty())
        setObjectName("ToolButtonWithIcon");
    resize(229, 36);
    setWindowTitle(QString());
    m_form->layout = new QHBoxLayout(this);
    m_form->layout->setObjectName("horizontalLayout");
    m_form->layout->setSpacing(8);
    m_form->layout->setContentsMargins(0, 0, 0, 0);
    m_form->iconLabel = new QLabel(this);
    m_form->iconLabel->setObjectName("iconLabel");
    m_form->layout->addWidget(m_form->iconLabel);
    m_form->textLabel = new QLabel(this);
    m_form->textLabel->setObjectName("textLabel");
    m_form->layout->addWidget(m_form->textLabel);
    QMetaObject::connectSlotsByName(this);

    setAttribute(Qt::WA_MouseTracking);
    m_form->textLabel->installEventFilter(this);
    connect(this, &QToolButton::toggled, this, [this](bool checked) {
        Util::applyProperty(m_form->textLabel, "isChecked", checked ? QString("true") : QString("false"));
    });
}

ToolButtonWithIcon::~ToolButtonWithIcon() = default;

void ToolButtonWithIcon::setText(const QString& text)
{
    m_form->textLabel->setText(text);
}

QLabel* ToolButtonWithIcon::GetIconLabel() const
{
    return m_form->iconLabel;
}

QLabel* ToolButtonWithIcon::GetTextLabel() const
{
    return m_form->textLabel;
}

void ToolButtonWithIcon::SetHighlightState(bool highlighted)
{
    Util::applyProperty(m_form->textLabel, "state", highlighted ? QString("highlighted") : QString());
}

bool ToolButtonWithIcon::eventFilter(QObject* watched, QEvent* event)
{
    // The button's palette reaches the label through inheritance; its light
    // role would tint the text of a disabled or newly shown button.
    if (watched == m_form->textLabel && (event->type() == QEvent::EnabledChange || event->type() == QEvent::Show))
        Util::resetPaletteLightColorRole(m_form->textLabel);
    return QToolButton::eventFilter(watched, event);
}

} // namespace Orvane::Glimmora
