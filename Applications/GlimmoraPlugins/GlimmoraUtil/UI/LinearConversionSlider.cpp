#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/LinearConversionSlider.h"

namespace Orvane::Glimmora {

LinearConversionSlider::LinearConversionSlider(QWidget* parent, Qt::WindowFlags flags)
    : AbstractSliderWidget(parent, flags)
{
}

void LinearConversionSlider::Initialize(int minimumPosition, double minimumValue, int maximumPosition,
                                        double maximumValue, int resetPosition)
{
    m_minimumPosition = minimumPosition;
    m_minimumValue = minimumValue;
    m_maximumPosition = maximumPosition;
    m_maximumValue = maximumValue;
    m_resetPosition = resetPosition;
    SetConstraint(minimumPosition, maximumPosition);
}

double LinearConversionSlider::GetValue() const
{
    const int positions = m_maximumPosition - m_minimumPosition;
    if (positions == 0)
        return m_minimumValue;
    const int offset = AbstractSliderWidget::GetValue() - m_minimumPosition;
    return offset * (m_maximumValue - m_minimumValue) / positions + m_minimumValue;
}

void LinearConversionSlider::SetValue(double value)
{
    const double values = m_maximumValue - m_minimumValue;
    const double x =
        values == 0.0 ? m_minimumPosition
                      : (static_cast<double>(m_maximumPosition) - m_minimumPosition) * (value - m_minimumValue) / values
                            + m_minimumPosition;
    // Halves move away from zero, on both sides of it.
    const int position = static_cast<int>(x >= 0 ? x + 0.5 : x - 0.5);
    AbstractSliderWidget::SetValue(position);
}

void LinearConversionSlider::Reset()
{
    AbstractSliderWidget::SetValue(m_resetPosition);
}

} // namespace Orvane::Glimmora
