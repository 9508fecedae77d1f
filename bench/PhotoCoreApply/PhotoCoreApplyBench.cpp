// What the editor core's apply road adds to an effect: a waiting apply of the
// framework's blur to a 24-megapixel RGB image through the core (operation
// threads, the effect's helper, the working copy, the conversion to the core
// formats and the new undo step), beside the same blur run directly on a
// copy of the same frame, in the same run. The step an apply adds is undone
// outside the timing, so that every apply starts from the same history and
// the frame storage never swaps.
#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "TestSupport/PhotoCore/CoreOverUndo.h"

#include <benchmark/benchmark.h>
#include <glog/logging.h>

#include <QTemporaryDir>

using namespace Orvane;

namespace {

constexpr uint32_t WIDTH = 6000;
constexpr uint32_t HEIGHT = 4000;

struct Fixture
{
    Fixture()
        : frame(Testing::TestFrames::Make(factories, PIX_FMT_RGB24, WIDTH, HEIGHT, &Testing::TestFrames::Pattern)),
          blur(PhotoCore::EffectSettingsSimple::Create(PhotoCore::IEffectSettings::ONE_INPUT,
                                                       std::make_shared<Proc::SettingsEffectBlur>()))
    {
        // The apply road logs its stages; the log is not what is measured.
        FLAGS_minloglevel = google::GLOG_WARNING;
        const ioPath folder(session.path().toStdString());
        undo = PhotoCore::IPhotoCoreUndo::Create(&factories, folder, [n = 0]() mutable { return std::to_string(n++); });
        undo->AddStep(PhotoCore::SettingsCore(), frame, nullptr, PhotoCore::MaskInfo());
        PhotoCore::IPhotoCore::Initializer initializer;
        initializer.inputFile = ioPath("bench.png");
        initializer.sessionFolder = folder;
        initializer.coreFactories = &factories;
        core = new Testing::CoreOverUndo(initializer, undo);
        request = PhotoCore::EffectsSettings(blur);
        request.SetWaitApply(true);
        effect = factories.GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectBlur::CLASS_ID,
                                                                    Proc::ImplNames::DEFAULT);
        effect->SetSettings(blur->GetEffectSettings());
    }

    // With the effect modules, whose blenders the core makes.
    Testing::ModuleCoreFactories factories;
    QTemporaryDir session;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    boost::intrusive_ptr<PhotoCore::EffectSettingsSimple> blur;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> undo;
    boost::intrusive_ptr<PhotoCore::PhotoCoreImpl> core;
    PhotoCore::EffectsSettings request;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect;
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void BlurOnACopy(benchmark::State& state)
{
    Fixture& data = Data();
    for (auto _ : state) {
        boost::intrusive_ptr<Proc::IDataVideo> copy = data.frame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
        data.effect->Process(copy);
        benchmark::DoNotOptimize(copy.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * WIDTH * HEIGHT * 3);
}

void BlurThroughTheCore(benchmark::State& state)
{
    Fixture& data = Data();
    for (auto _ : state) {
        data.core->ApplyEffect(data.request, {});
        state.PauseTiming();
        if (data.undo->GetStepCount() != 2)
            state.SkipWithError("the apply added no step");
        data.core->Undo();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * WIDTH * HEIGHT * 3);
}

} // namespace

BENCHMARK(BlurOnACopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BlurThroughTheCore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
