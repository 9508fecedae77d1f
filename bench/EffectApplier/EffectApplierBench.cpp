// What the effect applier adds to an effect: a 24-megapixel ARGB image
// mirrored through CoreUtil::ApplyEffect with the default implementation
// name, once with one implementation listed (the attempt runs on the image
// itself) and once with two (the first attempt runs on a copy, so that a
// failure could not reach the second). Beside them, in the same run and on
// the same buffer, the plain OpenCV call that does the same byte work:
// cv::flip into a new image, single-threaded.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreUtil/EffectApplier.h"
#include "Applications/PhotoCore/Helpers/IApplyEffectHelper.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IProgressController.h"
#include "TestSupport/Framework/ForwardingEffectFactory.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylProperty/PerformanceTimer.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>

using namespace Orvane;

namespace {

constexpr uint32_t WIDTH = 6000;
constexpr uint32_t HEIGHT = 4000;

/// Lists the framework's one flip implementation twice.
class TwiceListed : public Testing::ForwardingEffectFactory
{
public:
    using ForwardingEffectFactory::ForwardingEffectFactory;
    std::vector<std::string> GetOneInputImplementations(const std::string& classId) const override
    {
        std::vector<std::string> names = ForwardingEffectFactory::GetOneInputImplementations(classId);
        names.insert(names.end(), names.begin(), names.end());
        return names;
    }
};

struct Fixture
{
    Fixture()
        : frame(Testing::TestFrames::Make(once, PIX_FMT_ARGB, WIDTH, HEIGHT, &Testing::TestFrames::Pattern)),
          settings(PhotoCore::EffectSettingsSimple::Create(std::make_shared<Proc::SettingsEffectFlip>(true, false)))
    {
        cv::setNumThreads(1);
        twice.SetEffectFactory(new TwiceListed(twice.GetFrameworkEffectFactory()));
        const Proc::Details::PlaneTemplate<0> plane = frame->GetWritablePlane(0);
        image = cv::Mat(static_cast<int>(HEIGHT), static_cast<int>(WIDTH), CV_8UC4, plane.GetData(),
                        static_cast<size_t>(plane.GetPitch()));
    }

    Testing::TestCoreFactories once;
    Testing::TestCoreFactories twice;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    boost::intrusive_ptr<PhotoCore::EffectSettingsSimple> settings;
    PhotoCore::SettingsCore core;
    Core::PerformanceTimer timer;
    cv::Mat image;
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void Apply(benchmark::State& state, const Proc::ICoreFactories& factories)
{
    Fixture& data = Data();
    for (auto _ : state) {
        std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{data.frame};
        PhotoCore::CoreUtil::ApplyEffect(&factories, frames, data.settings, data.core, {}, {}, data.timer, {}, {});
        benchmark::DoNotOptimize(frames[0].get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * WIDTH * HEIGHT * 4);
}

void ApplyEffectOneImplementationListed(benchmark::State& state)
{
    Apply(state, Data().once);
}

void ApplyEffectTwoImplementationsListed(benchmark::State& state)
{
    Apply(state, Data().twice);
}

void OpenCvFlip(benchmark::State& state)
{
    Fixture& data = Data();
    for (auto _ : state) {
        cv::Mat mirrored;
        cv::flip(data.image, mirrored, 1);
        benchmark::DoNotOptimize(mirrored.data);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * WIDTH * HEIGHT * 4);
}

} // namespace

BENCHMARK(OpenCvFlip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ApplyEffectOneImplementationListed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ApplyEffectTwoImplementationsListed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
