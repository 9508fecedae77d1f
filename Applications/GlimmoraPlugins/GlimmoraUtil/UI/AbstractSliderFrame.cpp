#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractSliderFrame.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClickSlider.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>

namespace Orvane::Glimmora {

AbstractSliderFrame::AbstractSliderFrame(QWidget* parent, Qt::WindowFlags flags) : QFrame(parent, flags)
{
    setFocusPolicy(Qt::TabFocus);
}

AbstractSliderFrame::~AbstractSliderFrame() = default;

void AbstractSliderFrame::SetupUI(QAbstractSpinBox* spinBox, ClickSlider* slider)
{
    m_spinBox = spinBox;
    m_spinBox->setFocusPolicy(m_spinBox->isReadOnly() ? Qt::NoFocus : Qt::ClickFocus);
    connect(slider, &QSlider::sliderReleased, this, &AbstractSliderFrame::valueChangeFinished);
    connect(slider, &ClickSlider::sliderPressedBeforeChanged, this, &AbstractSliderFrame::valueChangeStarted);
    m_spinBox->installEventFilter(this);
    slider->setFocusPolicy(Qt::NoFocus);
}

bool AbstractSliderFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_spinBox || !m_spinBox)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            break;
        if (m_nextSpinBox) {
            m_nextSpinBox->setFocus(Qt::OtherFocusReason);
            m_nextSpinBox->selectAll();
        } else {
            m_spinBox->clearFocus();
        }
        return true;
    }
    case QEvent::FocusIn:
        emit valueChangeStarted();
        break;
    case QEvent::FocusOut:
        emit valueChangeFinished();
        break;
    case QEvent::Wheel:
        if (!m_spinBox->hasFocus()) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace Orvane::Glimmora
