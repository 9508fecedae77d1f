#include "ZQtUtil/FunctorExecutionForwarder.h"

#include <QMetaObject>

namespace Orvane::Util {

FunctorExecutionForwarder::FunctorExecutionForwarder(QObject* parent) : QObject(parent)
{
}

FunctorExecutionForwarder::~FunctorExecutionForwarder() = default;

void FunctorExecutionForwarder::Forward(std::function<void()> functor) const
{
    // A queued call on this object: Qt keeps the posting order, runs it on
    // this object's thread, and discards what is pending when it is destroyed.
    QMetaObject::invokeMethod(const_cast<FunctorExecutionForwarder*>(this), std::move(functor), Qt::QueuedConnection);
}

} // namespace Orvane::Util
