#include "OrvaneWidget/ZDoubleSlider.h"

#include <cmath>

namespace Orvane {

ZDoubleSlider::ZDoubleSlider(QWidget* parent) : ZDoubleSlider(Qt::Horizontal, parent)
{
}

ZDoubleSlider::ZDoubleSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent)
{
    connect(this, &QSlider::valueChanged, this,
            [this](int position) { emit doubleValueChanged(position / m_multiplier); });
}

ZDoubleSlider::~ZDoubleSlider() = default;

void ZDoubleSlider::setMultiplier(double multiplier)
{
    if (!(multiplier > 0))
        return;
    const double value = doubleValue();
    m_multiplier = multiplier;
    setDoubleRange(m_minimum, m_maximum);
    setDoubleValue(value);
}

double ZDoubleSlider::multiplier() const
{
    return m_multiplier;
}

void ZDoubleSlider::setDoubleRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    setRange(ToPosition(minimum), ToPosition(maximum));
}

double ZDoubleSlider::doubleMinimum() const
{
    return m_minimum;
}

double ZDoubleSlider::doubleMaximum() const
{
    return m_maximum;
}

double ZDoubleSlider::doubleValue() const
{
    return value() / m_multiplier;
}

void ZDoubleSlider::setDoubleValue(double value)
{
    setValue(ToPosition(value));
}

int ZDoubleSlider::ToPosition(double value) const
{
    return static_cast<int>(std::lround(value * m_multiplier));
}

} // namespace Orvane
