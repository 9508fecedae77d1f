#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ColorPickerWidgetLabeled.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ColorPickerButton.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PopupColorPicker.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

struct ColorPickerWidgetLabeled::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    ColorPickerButton* colorPicker = nullptr;

    void setupUi(QFrame* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName("ColorPickerWidgetLabeled");
        widget->resize(459, 137);
        verticalLayout = new QVBoxLayout(widget);
        verticalLayout->setObjectName("verticalLayout");
        verticalLayout->setSpacing(4);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        label = new QLabel(widget);
        label->setObjectName("label");
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHorizontalStretch(0);
        policy.setVerticalStretch(0);
        policy.setHeightForWidth(label->sizePolicy().hasHeightForWidth());
        label->setSizePolicy(policy);
        label->setLineWidth(0);
        label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
        label->setIndent(0);
        verticalLayout->addWidget(label);

        colorPicker = new ColorPickerButton(widget);
        colorPicker->setObjectName("colorPicker");
        verticalLayout->addWidget(colorPicker);

        retranslateUi();
    }

    void retranslateUi() { label->setText(QString()); }
};

ColorPickerWidgetLabeled::ColorPickerWidgetLabeled(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), m_form(std::make_unique<Form>())
{
    m_form->setupUi(this);
    m_form->colorPicker->setPicker(new PopupColorPicker(m_form->colorPicker));
}

ColorPickerWidgetLabeled::~ColorPickerWidgetLabeled() = default;

const QWidget* ColorPickerWidgetLabeled::GetWidget() const
{
    return this;
}

QWidget* ColorPickerWidgetLabeled::GetWidget()
{
    return this;
}

void ColorPickerWidgetLabeled::SetText(const QString& text)
{
    m_form->label->setText(text);
}

QString ColorPickerWidgetLabeled::GetText() const
{
    return m_form->label->text();
}

void ColorPickerWidgetLabeled::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi();
}

} // namespace Orvane::Glimmora
