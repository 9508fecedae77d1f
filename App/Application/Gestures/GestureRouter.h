#pragma once

#include "App/Application/Gestures/GestureProducer.h"
#include "ApplicationExport.h"

#include <QObject>

class QByteArray;

namespace Orvane::App {

/// The producer of a window: routes each touch interaction to the first
/// Gesture::Consumer child of the widget under the touch point or of one of
/// its ancestors. The window hands it its native messages through nativeEvent.
class APPLICATION_EXPORT Gesture::Router : public QObject, public Gesture::Producer
{
    Q_OBJECT

public:
    explicit Router(QObject* parent = nullptr);
    ~Router() override;

    /// True when the message was a gesture message that was handled (result
    /// then holds the message's result). This platform delivers no native
    /// gesture messages, so the answer is always "not handled".
    bool nativeEvent(const QByteArray& eventType, void* message, long* result);

    Consumer* Route(const Gesture& gesture) override;
};

} // namespace Orvane::App
