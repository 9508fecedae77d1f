#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AutoApplySpinBox.h"

#include <QKeyEvent>

namespace Orvane::Glimmora {

template <class T>
AutoApplySpinBox<T>::AutoApplySpinBox(QWidget* parent) : T(parent)
{
}

template <class T>
AutoApplySpinBox<T>::~AutoApplySpinBox() = default;

template <class T>
void AutoApplySpinBox<T>::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit T::apply();
    T::keyPressEvent(event);
}

template class GLIMMORAUTIL_EXPORT AutoApplySpinBox<IntSpinBox>;
template class GLIMMORAUTIL_EXPORT AutoApplySpinBox<DoubleSpinBox>;

} // namespace Orvane::Glimmora
