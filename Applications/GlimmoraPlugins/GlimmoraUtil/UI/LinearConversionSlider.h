#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractSliderWidget.h"

namespace Orvane::Glimmora {

/// A slider widget for a real-valued parameter: the slider keeps integer
/// positions, mapped on a straight line onto a value range, so positions
/// 0..25 may stand for 0.0..0.5. Until Initialize, 0..100 maps onto
/// 0.0..100.0. A range of one position or one value maps everything to its
/// minimum.
/// @code
/// auto* spacing = new LinearConversionSlider(panel);
/// spacing->Initialize(0, 0.0, 25, 0.5, 0);
/// spacing->SetValue(0.26);          // position 13
/// double value = spacing->GetValue(); // 0.26
/// @endcode
class GLIMMORAUTIL_EXPORT LinearConversionSlider : public AbstractSliderWidget
{
    Q_OBJECT

public:
    explicit LinearConversionSlider(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    /// Sets the slider's range to the positions; the slider stays where it is.
    void Initialize(int minimumPosition, double minimumValue, int maximumPosition, double maximumValue,
                    int resetPosition);
    double GetValue() const;
    /// Like the base's SetValue, reports nothing.
    void SetValue(double value);
    void Reset();

private:
    int m_minimumPosition = 0;
    int m_maximumPosition = 100;
    double m_minimumValue = 0.0;
    double m_maximumValue = 100.0;
    int m_resetPosition = 0;
};

} // namespace Orvane::Glimmora
