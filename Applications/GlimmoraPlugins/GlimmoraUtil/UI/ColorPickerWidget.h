#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/PhotoCore/Interfaces/ParamListString.h"
#include "OrvaneWidget/ZFrame.h"

#include <QColor>
#include <QMap>
#include <QRgb>

#include <memory>
#include <string>

class QAbstractButton;

namespace Orvane::Glimmora {

/// The panel of the popup colour picker: the current colour with its
/// hexadecimal value and a pipette button, the 72-colour palette, the user's
/// own colours with the button that mixes a new one, and the opacity. Every
/// choice is reported at once through colorChanged; there is no OK or Cancel.
/// @code
/// auto* panel = new ColorPickerWidget(popup);
/// panel->setCurrentColor(button->color());
/// connect(panel, &ColorPickerWidget::colorChanged, button, &ColorPickerButton::setColor);
/// @endcode
class GLIMMORAUTIL_EXPORT ColorPickerWidget : public ZFrame
{
    Q_OBJECT

public:
    explicit ColorPickerWidget(QWidget* parent = nullptr);
    ~ColorPickerWidget() override;

    const QColor& currentColor() const;
    /// Ignores an invalid colour and the current one.
    void setCurrentColor(const QColor& color);
    bool opacityAdjustmentAvailable() const;
    /// Without opacity adjustment the opacity row is hidden and every colour
    /// keeps its alpha.
    void setOpacityAdjustmentAvailable(bool available);

signals:
    void trackOnceEventString(const std::string& name, const PhotoCore::ParamListString& parameters);
    void colorChanged(const QColor& color);
    void pipetteRequested();
    void closeRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void onCustomColorButtonClicked();
    void clearCheckedColorButton();
    void updateColorValueWidgets();

    void onValueText(const QString& text);
    void onButtonToggled(QAbstractButton* button, bool checked);
    void onOpacity(double opacity);
    void onPipette();
    double opacity() const;
    void setOpacity(double opacity);

    QMap<QRgb, QAbstractButton*> m_colorButtons;
    struct Form;
    std::unique_ptr<Form> m_form;
    QColor m_currentColor;
    bool m_opacityAdjustmentAvailable = true;
};

} // namespace Orvane::Glimmora
