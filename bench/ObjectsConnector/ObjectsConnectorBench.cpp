// The connector bus and the functor hand-over beside the Qt calls they are
// made of: one emission reaching ten receivers through the bus against plain
// QObject::connect, and 100,000 forwarded functors against queued
// QMetaObject::invokeMethod, each worked off by the event loop.

#include "bench/Support/RatioReporter.h"

#include "ZQtUtil/FunctorExecutionForwarder.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QCoreApplication>
#include <QObject>

#include <memory>
#include <vector>

namespace {

using namespace Orvane;

class Peer : public QObject
{
    Q_OBJECT

public:
    long long sum = 0;
    void Send(int value) { emit sent(value); }

signals:
    void sent(int);

public slots:
    void OnSent(int value) { sum += value; }
};

constexpr int kReceivers = 10;
constexpr int kEmissions = 100000;
constexpr int kFunctors = 100000;

void EmitToReceivers(benchmark::State& state, bool throughBus)
{
    static int round = 0;
    const QString id = QStringLiteral("BENCH_%1").arg(++round);
    Peer emitter;
    std::vector<std::unique_ptr<Peer>> receivers;
    for (int i = 0; i < kReceivers; ++i) {
        receivers.push_back(std::make_unique<Peer>());
        if (throughBus)
            Util::ObjectsConnector::registerReceiver(id, receivers.back().get(), SLOT(OnSent(int)), false);
        else
            QObject::connect(&emitter, &Peer::sent, receivers.back().get(), &Peer::OnSent, Qt::DirectConnection);
    }
    if (throughBus)
        Util::ObjectsConnector::registerEmitter(id, &emitter, SIGNAL(sent(int)), false);
    for (auto _ : state)
        for (int i = 0; i < kEmissions; ++i)
            emitter.Send(i);
    benchmark::DoNotOptimize(receivers.back()->sum);
}

void ForwardFunctors(benchmark::State& state, bool throughForwarder)
{
    Util::FunctorExecutionForwarder forwarder;
    QObject context;
    long long done = 0;
    for (auto _ : state) {
        done = 0;
        for (int i = 0; i < kFunctors; ++i) {
            if (throughForwarder)
                forwarder.Forward([&done] { ++done; });
            else
                QMetaObject::invokeMethod(
                    &context, [&done] { ++done; }, Qt::QueuedConnection);
        }
        while (done < kFunctors)
            QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Bench::RegisterRounds(
        "Emit/Plain", [](benchmark::State& state) { EmitToReceivers(state, false); }, 15)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Emit/ObjectsConnector", [](benchmark::State& state) { EmitToReceivers(state, true); }, 15)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Forward/Plain", [](benchmark::State& state) { ForwardFunctors(state, false); }, 15)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Forward/Forwarder", [](benchmark::State& state) { ForwardFunctors(state, true); }, 15)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    Bench::RunWithRatios("Plain", "the plain Qt call (QObject::connect, queued QMetaObject::invokeMethod)");
    return 0;
}

#include "ObjectsConnectorBench.moc"
