#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PopupColorPicker.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ColorPickerWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CustomColors.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/PopupPlacement.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Pipette.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QDialog>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

PopupColorPicker::PopupColorPicker(QWidget* anchor)
    : AbstractColorPicker(anchor), m_pipette(new Pipette(this)), m_anchor(anchor)
{
    // A colour from the screen is remembered and offered even after the
    // popup that started the pipette has closed.
    connect(m_pipette, &Pipette::colorSelected, [this](const QColor& color) {
        appendCustomColor(color.name());
        emit colorChanged(color);
    });
}

PopupColorPicker::~PopupColorPicker() = default;

Pipette* PopupColorPicker::pipette() const
{
    return m_pipette;
}

QColor PopupColorPicker::pick()
{
    if (m_anchor.isNull())
        return m_color;
    QWidget* anchor = m_anchor;
    // On the heap: an anchor destroyed while the popup runs takes the popup
    // with it, and a popup on the stack would then be deleted twice.
    QPointer<QDialog> dialog = new QDialog(anchor);
    auto* widget = new ColorPickerWidget(dialog);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(widget);
    dialog->setWindowFlags(Qt::Popup);
    dialog->setProperty("roundedEdges", true);
    Util::FixWidgetStyle::Apply(dialog);

    widget->setOpacityAdjustmentAvailable(m_opacityAdjustmentAvailable);
    widget->setCurrentColor(m_color);
    widget->adjustSize();

    connect(widget, &ColorPickerWidget::pipetteRequested, m_pipette, &Pipette::startPicking);
    connect(widget, &ColorPickerWidget::colorChanged, this, &AbstractColorPicker::colorChanged);
    connect(widget, &ColorPickerWidget::closeRequested, dialog, &QDialog::close);
    m_dialog = dialog;
    m_widget = widget;

    dialog->adjustSize();
    // Right edges aligned: the popup hangs from the anchor's bottom right.
    QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height()));
    at.rx() += anchor->width() - dialog->width();
    dialog->show();
    dialog->move(placeColorPopup(at, dialog->geometry(), anchor->geometry()));
    const QPointer<PopupColorPicker> alive(this);
    const QColor before = m_color;
    dialog->exec();

    if (alive.isNull())
        return before;
    if (dialog.isNull())
        return m_color;
    const QColor chosen = m_widget->currentColor();
    delete dialog;
    return chosen;
}

void PopupColorPicker::stop()
{
    if (m_dialog)
        m_dialog->close();
}

void PopupColorPicker::setColor(const QColor& color)
{
    m_color = color;
    if (m_widget)
        m_widget->setCurrentColor(color);
}

bool PopupColorPicker::opacityAdjustmentAvailable() const
{
    return m_widget ? m_widget->opacityAdjustmentAvailable() : m_opacityAdjustmentAvailable;
}

void PopupColorPicker::setOpacityAdjustmentAvailable(bool available)
{
    m_opacityAdjustmentAvailable = available;
    if (m_widget)
        m_widget->setOpacityAdjustmentAvailable(available);
}

} // namespace Orvane::Glimmora
