#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/PhotoCore/Interfaces/ParamListString.h"

#include <QColor>
#include <QToolButton>

#include <memory>
#include <string>

namespace Orvane::Glimmora {

class AbstractColorPicker;

/// The small button of the editor's tools that shows a colour as a swatch and
/// asks its picker for a new one when clicked. The swatch always shows the
/// colour opaque; color() keeps its alpha.
/// @code
/// auto* fill = new ColorPickerButton(panel);
/// fill->setPicker(new PopupColorPicker(fill));
/// fill->setColor(Qt::red);
/// connect(fill, &ColorPickerButton::colorChanged, tool, &TextTool::SetFillColor);
/// @endcode
class GLIMMORAUTIL_EXPORT ColorPickerButton : public QToolButton
{
    Q_OBJECT

public:
    explicit ColorPickerButton(QWidget* parent = nullptr);
    ~ColorPickerButton() override;

    QColor color() const;
    /// Ignores an invalid colour and the colour already shown.
    void setColor(QColor color);
    /// Takes ownership of the picker and deletes the previous one at once.
    /// A null picker is refused: the button always has one once given one.
    void setPicker(AbstractColorPicker* picker);

signals:
    void trackOnceEventString(const std::string& name, const PhotoCore::ParamListString& parameters);
    void pickingStarted();
    void pickingStopped();
    void colorChanged(QColor color);

public slots:
    void startPicking();
    void stopPicking();

private:
    void hideEvent(QHideEvent* event) override;

    struct Swatch;
    std::unique_ptr<Swatch> m_swatch;
    AbstractColorPicker* m_picker = nullptr;
    QColor m_color;
};

} // namespace Orvane::Glimmora
