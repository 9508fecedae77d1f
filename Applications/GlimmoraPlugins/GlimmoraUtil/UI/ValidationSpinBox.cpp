#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ValidationSpinBox.h"

#include <QKeyEvent>

namespace Orvane::Glimmora {

template <class T>
ValidationSpinBox<T>::ValidationSpinBox(QWidget* parent) : T(parent)
{
}

template <class T>
ValidationSpinBox<T>::~ValidationSpinBox() = default;

template <class T>
void ValidationSpinBox<T>::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Plus)
        return;
    if (event->key() == Qt::Key_0) {
        const QString text = T::text();
        if (text == QLatin1String("0") || (T::value() == 0 && !text.isEmpty()) || (T::minimum() > 0 && text.isEmpty()))
            return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

template class GLIMMORAUTIL_EXPORT ValidationSpinBox<QSpinBox>;
template class GLIMMORAUTIL_EXPORT ValidationSpinBox<QDoubleSpinBox>;

} // namespace Orvane::Glimmora
