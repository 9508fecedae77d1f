#include "ZQtUtil/ObjectsConnector.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>

using namespace Orvane;

namespace {

class Peer : public QObject
{
    Q_OBJECT

public:
    int calls = 0;
    int lastValue = 0;
    std::shared_ptr<int> answer = std::make_shared<int>(42);

    void Send(int value) { emit sent(value); }
    std::weak_ptr<int> Ask()
    {
        std::weak_ptr<int> reply;
        emit asked(reply);
        return reply;
    }

signals:
    void sent(int);
    void asked(std::weak_ptr<int>&);

public slots:
    void OnSent(int value)
    {
        ++calls;
        lastValue = value;
    }
    void OnAsked(std::weak_ptr<int>& reply) { reply = answer; }
};

// Each test meets on ids of its own: registrations live as long as their
// objects, and the bus as long as the process.
TEST(ObjectsConnectorTest, AReceiverRegisteredAfterItsEmitterFillsAReferenceBeforeTheEmitReturns)
{
    Peer emitter;
    Peer receiver;
    Util::ObjectsConnector::registerEmitter("ASK", &emitter, SIGNAL(asked(std::weak_ptr<int>&)), false);
    Util::ObjectsConnector::registerReceiver("ASK", &receiver, SLOT(OnAsked(std::weak_ptr<int>&)), false);
    EXPECT_EQ(emitter.Ask().lock(), receiver.answer);
}

TEST(ObjectsConnectorTest, EveryEmitterReachesEveryReceiverOnceWhateverTheOrder)
{
    Peer early;
    Peer first;
    Peer second;
    Peer late;
    Util::ObjectsConnector::registerReceiver("FANOUT", &first, SLOT(OnSent(int)), false);
    Util::ObjectsConnector::registerEmitter("FANOUT", &early, SIGNAL(sent(int)), false);
    Util::ObjectsConnector::registerReceiver("FANOUT", &second, SLOT(OnSent(int)), false);
    Util::ObjectsConnector::registerReceiver("FANOUT", &second, SLOT(OnSent(int)), false);
    Util::ObjectsConnector::registerEmitter("FANOUT", &late, SIGNAL(sent(int)), false);
    early.Send(1);
    late.Send(2);
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.calls, 2);
    EXPECT_EQ(second.lastValue, 2);
}

TEST(ObjectsConnectorTest, AnObjectNeverReceivesItsOwnSignal)
{
    Peer both;
    Peer other;
    Util::ObjectsConnector::registerReceiver("SELF", &both, SLOT(OnSent(int)), false);
    Util::ObjectsConnector::registerEmitter("SELF", &both, SIGNAL(sent(int)), false);
    Util::ObjectsConnector::registerEmitter("SELF", &other, SIGNAL(sent(int)), false);
    both.Send(1);
    EXPECT_EQ(both.calls, 0);
    other.Send(2);
    EXPECT_EQ(both.calls, 1);
}

TEST(ObjectsConnectorTest, DestroyedAndUnregisteredReceiversAreSkipped)
{
    Peer emitter;
    Peer kept;
    Peer withdrawn;
    auto destroyed = std::make_unique<Peer>();
    Util::ObjectsConnector::registerEmitter("GONE", &emitter, SIGNAL(sent(int)), false);
    Util::ObjectsConnector::registerReceiver("GONE", destroyed.get(), SLOT(OnSent(int)), false);
    Util::ObjectsConnector::registerReceiver("GONE", &kept, SLOT(OnSent(int)), false);
    Util::ObjectsConnector::registerReceiver("GONE", &withdrawn, SLOT(OnSent(int)), false);
    destroyed.reset();
    Util::ObjectsConnector::unregisterReceiver("GONE", &withdrawn, SLOT(OnSent(int)));
    emitter.Send(1);
    EXPECT_EQ(kept.calls, 1);
    EXPECT_EQ(withdrawn.calls, 0);

    // A receiver made later at the same address is a new object, with no
    // registration of its own.
    Peer newcomer;
    emitter.Send(2);
    EXPECT_EQ(newcomer.calls, 0);
}

TEST(ObjectsConnectorTest, AQueuedRegistrationRunsTheSlotFromTheEventLoop)
{
    Peer emitter;
    Peer receiver;
    Util::ObjectsConnector::registerEmitter("LATER", &emitter, SIGNAL(sent(int)), false);
    Util::ObjectsConnector::registerReceiver("LATER", &receiver, SLOT(OnSent(int)), true);
    emitter.Send(7);
    EXPECT_EQ(receiver.calls, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_EQ(receiver.lastValue, 7);
}

TEST(ObjectsConnectorTest, AnIdWithoutReceiversSwallowsEmissions)
{
    Peer emitter;
    Peer elsewhere;
    Util::ObjectsConnector::registerEmitter("NOBODY", &emitter, SIGNAL(sent(int)), false);
    Util::ObjectsConnector::registerReceiver("SOMEBODY", &elsewhere, SLOT(OnSent(int)), false);
    EXPECT_NO_THROW(emitter.Send(1));
    EXPECT_EQ(elsewhere.calls, 0);
}

} // namespace

#include "ObjectsConnectorTest.moc"
