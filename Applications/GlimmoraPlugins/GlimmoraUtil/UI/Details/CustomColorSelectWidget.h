#pragma once

#include "GlimmoraUtilExport.h"
#include "OrvaneWidget/ZFrame.h"

#include <QColor>

#include <memory>

class QSlider;

namespace Orvane::Glimmora {

class ColorPlaneWidget;

/// The popup in which any colour is mixed: a hue slider under the plane of
/// that hue's saturations and values.
class GLIMMORAUTIL_EXPORT CustomColorSelectWidget : public ZFrame
{
    Q_OBJECT

public:
    explicit CustomColorSelectWidget(QWidget* parent);
    ~CustomColorSelectWidget() override;

    /// Shown once the event loop has run, so that the plane is drawn at the
    /// size the popup settles to.
    void setColor(const QColor& color);

    ColorPlaneWidget* plane() const;
    QSlider* hueSlider() const;

signals:
    void colorChanged(QColor color);

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Form;
    std::unique_ptr<Form> m_form;
    QColor m_color;
};

} // namespace Orvane::Glimmora
