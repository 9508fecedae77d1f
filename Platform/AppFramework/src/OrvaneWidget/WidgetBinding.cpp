#include "OrvaneWidget/WidgetBinding.h"

#include "OrvaneWidget/ZLabel.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QSpinBox>

namespace Orvane::Util {

void bindWidgets(QAbstractSlider* slider, QSpinBox* spinBox)
{
    if (!slider || !spinBox)
        return;
    // Each side sets the other only when the value differs, so the pair
    // never loops.
    QObject::connect(slider, &QAbstractSlider::valueChanged, spinBox, [spinBox](int value) {
        if (spinBox->value() != value)
            spinBox->setValue(value);
    });
    QObject::connect(spinBox, QOverload<int>::of(&QSpinBox::valueChanged), slider, [slider](int value) {
        if (slider->value() != value)
            slider->setValue(value);
    });
    spinBox->setValue(slider->value());
}

void bindWidgets(ZLabel* label, QAbstractButton* button)
{
    if (!label || !button)
        return;
    label->setClickable(true);
    label->setBuddy(button);
    QObject::connect(label, &ZLabel::clicked, button, [label, button] {
        if (label->isEnabled() && button->isEnabled())
            button->click();
    });
}

void applyProperty(QWidget* widget, const char* name, const QVariant& value)
{
    if (!widget || !name)
        return;
    widget->setProperty(name, value);
    repolishWidget(widget);
}

void resetPaletteLightColorRole(QWidget* widget, QPalette::ColorRole role)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    const QPalette application = QApplication::palette(widget);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, application.color(group, role));
    widget->setPalette(palette);
}

} // namespace Orvane::Util
