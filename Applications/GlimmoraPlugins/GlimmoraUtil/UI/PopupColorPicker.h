#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractColorPicker.h"

#include <QPointer>

class QDialog;

namespace Orvane::Glimmora {

class ColorPickerWidget;
class Pipette;

/// The colour buttons' picker: the colour picker panel in a popup under the
/// anchor, every choice offered at once, and the screen pipette, whose colour
/// arrives after the popup has closed.
/// @code
/// auto* button = new ColorPickerButton(panel);
/// button->setPicker(new PopupColorPicker(button));
/// @endcode
class GLIMMORAUTIL_EXPORT PopupColorPicker : public AbstractColorPicker
{
    Q_OBJECT

public:
    /// The anchor is also the parent.
    explicit PopupColorPicker(QWidget* anchor);
    ~PopupColorPicker() override;

    /// Opens the popup and returns the panel's colour once it has closed;
    /// without its anchor the stored colour, without a popup.
    QColor pick() override;
    void stop() override;

    bool opacityAdjustmentAvailable() const;
    void setOpacityAdjustmentAvailable(bool available);

    /// The screen pipette, for callers that watch a picking.
    Pipette* pipette() const;

public slots:
    void setColor(const QColor& color) override;

private:
    QPointer<ColorPickerWidget> m_widget;
    QPointer<Pipette> m_pipette;
    QPointer<QWidget> m_anchor;
    QPointer<QDialog> m_dialog;
    QColor m_color;
    bool m_opacityAdjustmentAvailable = true;
};

} // namespace Orvane::Glimmora
