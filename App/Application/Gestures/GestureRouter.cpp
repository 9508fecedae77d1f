#include "App/Application/Gestures/GestureRouter.h"

#include "App/Application/Gestures/GestureConsumer.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>

namespace Orvane::App {

Gesture::Router::Router(QObject* parent) : QObject(parent)
{
}

Gesture::Router::~Router() = default;

bool Gesture::Router::nativeEvent(const QByteArray&, void*, long*)
{
    return false;
}

Gesture::Consumer* Gesture::Router::Route(const Gesture& gesture)
{
    for (QWidget* widget = QApplication::widgetAt(gesture.screenX, gesture.screenY); widget != nullptr;
         widget = widget->parentWidget()) {
        for (QObject* child : widget->children())
            if (auto* consumer = dynamic_cast<Consumer*>(child))
                return consumer;
    }
    return nullptr;
}

} // namespace Orvane::App
