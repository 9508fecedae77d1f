#pragma once

#include "OrvaneWidgetExport.h"

#include <QSlider>

namespace Orvane {

/// A slider over a range of doubles: a value v stands at the position
/// round(v * multiplier) of the underlying integer slider (multiplier 100
/// gives steps of 0.01).
/// @code
/// auto* opacity = new ZDoubleSlider(Qt::Horizontal, panel);
/// opacity->setMultiplier(100);
/// opacity->setDoubleRange(0.0, 1.0);
/// connect(opacity, &ZDoubleSlider::doubleValueChanged, panel, &Panel::OnOpacity);
/// @endcode
class ORVANEWIDGET_EXPORT ZDoubleSlider : public QSlider
{
    Q_OBJECT

public:
    explicit ZDoubleSlider(QWidget* parent = nullptr);
    explicit ZDoubleSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~ZDoubleSlider() override;

    /// Keeps the range and the value in doubles; a multiplier of 0 or below is ignored.
    void setMultiplier(double multiplier);
    double multiplier() const;
    void setDoubleRange(double minimum, double maximum);
    double doubleMinimum() const;
    double doubleMaximum() const;
    double doubleValue() const;

signals:
    void doubleValueChanged(double value);

public slots:
    void setDoubleValue(double value);

private:
    int ToPosition(double value) const;

    double m_multiplier = 1;
    double m_minimum = 0;
    double m_maximum = 99;
};

} // namespace Orvane
