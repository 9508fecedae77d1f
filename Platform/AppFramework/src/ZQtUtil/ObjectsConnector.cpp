#include "ZQtUtil/ObjectsConnector.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <glog/logging.h>

#include <mutex>

namespace Orvane::Util {

namespace {

struct Registration
{
    QPointer<QObject> object;
    QByteArray signature;
    bool queued = false;

    bool Matches(const QObject* other, const QByteArray& otherSignature) const
    {
        return object == other && signature == otherSignature;
    }
};

struct Endpoints
{
    QVector<Registration> emitters;
    QVector<Registration> receivers;
};

/// The bus's registrations. Qt drops the connections of a destroyed object
/// itself; the records of dead objects are only pruned here.
class Bus
{
public:
    static Bus& Instance()
    {
        static Bus bus;
        return bus;
    }

    void Register(const QString& id, QObject* object, const QString& signature, bool queued, bool emitter)
    {
        if (!object)
            return;
        const QByteArray text = signature.toLatin1();
        std::lock_guard<std::mutex> lock(m_mutex);
        Endpoints& endpoints = m_endpoints[id];
        Prune(endpoints.emitters);
        Prune(endpoints.receivers);
        QVector<Registration>& own = emitter ? endpoints.emitters : endpoints.receivers;
        for (const Registration& registration : own)
            if (registration.Matches(object, text))
                return;
        own.push_back({object, text, queued});
        for (const Registration& other : emitter ? endpoints.receivers : endpoints.emitters) {
            if (other.object == object)
                continue;
            if (emitter)
                Connect(object, text, other.object, other.signature, queued || other.queued);
            else
                Connect(other.object, other.signature, object, text, queued || other.queued);
        }
    }

    void UnregisterReceiver(const QString& id, QObject* receiver, const QString& slot)
    {
        const QByteArray text = slot.toLatin1();
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_endpoints.find(id);
        if (found == m_endpoints.end())
            return;
        QVector<Registration>& receivers = found->receivers;
        const auto position = std::find_if(receivers.begin(), receivers.end(), [&](const Registration& registration) {
            return registration.Matches(receiver, text);
        });
        if (position == receivers.end())
            return;
        receivers.erase(position);
        for (const Registration& emitter : found->emitters)
            if (emitter.object && emitter.object != receiver)
                QObject::disconnect(emitter.object, emitter.signature.constData(), receiver, text.constData());
    }

private:
    static void Prune(QVector<Registration>& registrations)
    {
        registrations.erase(std::remove_if(registrations.begin(), registrations.end(),
                                           [](const Registration& registration) { return !registration.object; }),
                            registrations.end());
    }

    static void Connect(QObject* emitter, const QByteArray& signal, QObject* receiver, const QByteArray& slot,
                        bool queued)
    {
        const auto type = static_cast<Qt::ConnectionType>((queued ? Qt::QueuedConnection : Qt::DirectConnection)
                                                          | Qt::UniqueConnection);
        // A mismatch is a programming error of the two ends; Qt names it in
        // its own warning, which this line ties to the bus.
        if (!QObject::connect(emitter, signal.constData(), receiver, slot.constData(), type))
            LOG(WARNING) << "ObjectsConnector: cannot connect " << signal.constData() << " to " << slot.constData();
    }

    std::mutex m_mutex;
    QHash<QString, Endpoints> m_endpoints;
};

} // namespace

void ObjectsConnector::registerEmitter(const QString& id, QObject* emitter, const QString& signal, bool queued)
{
    Bus::Instance().Register(id, emitter, signal, queued, true);
}

void ObjectsConnector::registerReceiver(const QString& id, QObject* receiver, const QString& slot, bool queued)
{
    Bus::Instance().Register(id, receiver, slot, queued, false);
}

void ObjectsConnector::unregisterReceiver(const QString& id, QObject* receiver, const QString& slot)
{
    Bus::Instance().UnregisterReceiver(id, receiver, slot);
}

} // namespace Orvane::Util
