#pragma once

#include "GlimmoraUtilExport.h"

#include <QFrame>

class QAbstractSpinBox;

namespace Orvane::Glimmora {

class ClickSlider;

/// The change protocol of a slider with a number field: a change starts when
/// the slider is pressed or the field gets the focus, and finishes when the
/// slider is released or the field loses it. Return or Enter in the field
/// moves on to the next field of a chain, or drops the focus (which finishes
/// the change). The wheel over a field without focus does nothing, so that a
/// scrolling panel never changes a value under the pointer.
class GLIMMORAUTIL_EXPORT AbstractSliderFrame : public QFrame
{
    Q_OBJECT

public:
    explicit AbstractSliderFrame(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~AbstractSliderFrame() override;

signals:
    void valueChangeStarted();
    void valueChangeFinished();

protected:
    /// Watches the field's focus and keys and the slider's press and release.
    void SetupUI(QAbstractSpinBox* spinBox, ClickSlider* slider);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QAbstractSpinBox* m_spinBox = nullptr;
    /// The field Return or Enter moves to.
    QAbstractSpinBox* m_nextSpinBox = nullptr;
};

} // namespace Orvane::Glimmora
