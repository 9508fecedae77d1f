#pragma once

#include "AppFrameworkExport.h"

#include <QObject>

#include <functional>

namespace Orvane::Util {

/// Hands work to the thread the forwarder was made on (the GUI thread, in
/// practice): a worker never touches a widget, it forwards a functor instead.
/// @code
/// m_forwarder.Forward([this, result] { ShowResult(result); }); // from the worker
/// @endcode
/// Functors run in the order they arrive, always later from the event loop,
/// never inside Forward, even when called on the forwarder's own thread.
/// Functors still pending when the forwarder is destroyed never run.
class APPFRAMEWORK_EXPORT FunctorExecutionForwarder : public QObject
{
    Q_OBJECT

public:
    explicit FunctorExecutionForwarder(QObject* parent = nullptr);
    ~FunctorExecutionForwarder() override;

    /// Any thread; does not wait.
    void Forward(std::function<void()> functor) const;
};

} // namespace Orvane::Util
