// A 24-megapixel RGB photo through two effects as the editor runs them
// (through the effect factory), each beside the plain OpenCV calls that do
// the same work on the same pixels: the pixelate beside its two cv::resize
// calls, and the vignette's second frame (its mask and colour layer cached)
// beside a blend of the colour through the same mask with cv::blendLinear.
// OpenCV runs single-threaded.
#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Blur/SettingsEffectPixelate.h"
#include "Proc/Settings/Blur/SettingsEffectVignette.h"
#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <random>

using namespace Orvane;

namespace {

constexpr uint32_t WIDTH = 6000;
constexpr uint32_t HEIGHT = 4000;

struct Fixture
{
    Fixture()
    {
        cv::setNumThreads(1);
        frame = factories.GetDataVideoFFFactory()->Create(PIX_FMT_RGB24, Conf::FrameInfo(WIDTH, HEIGHT, 1, 1));
        const Proc::Details::PlaneTemplate<0> plane = frame->GetWritablePlane(0);
        std::mt19937 random(7);
        for (uint32_t y = 0; y < HEIGHT; ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                row[x] = static_cast<uint8_t>(random());
        }
        image = cv::Mat(int(HEIGHT), int(WIDTH), CV_8UC3, plane.GetData(), size_t(plane.GetPitch()));
    }

    boost::intrusive_ptr<Proc::IOneInputEffectVideo> Create(const Proc::Settings& settings)
    {
        boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            factories.GetEffectFactory()->CreateOneInputEffect(settings.GetClassId(), Proc::ImplNames::DEFAULT);
        effect->SetSettings(settings);
        return effect;
    }

    Testing::ModuleCoreFactories factories;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    cv::Mat image;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

Proc::SettingsEffectPixelate PixelateSettings()
{
    Proc::SettingsEffectPixelate settings;
    settings.SetStrength(50.0);
    return settings;
}

void BM_PixelateEffect(benchmark::State& state)
{
    Fixture& fixture = Shared();
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = fixture.Create(PixelateSettings());
    for (auto _ : state) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = fixture.frame;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_PixelateEffect)->Unit(benchmark::kMillisecond);

void BM_PixelateTwoResizes(benchmark::State& state)
{
    Fixture& fixture = Shared();
    // Strength 50 on a smaller side of 4000: the effect's factor, logged by it.
    const double scale = 0.00828417;
    for (auto _ : state) {
        cv::Mat small;
        cv::Mat large;
        cv::resize(fixture.image, small, cv::Size(), scale, scale, cv::INTER_AREA);
        cv::resize(small, large, fixture.image.size(), 0, 0, cv::INTER_NEAREST);
        benchmark::DoNotOptimize(large.data);
    }
}
BENCHMARK(BM_PixelateTwoResizes)->Unit(benchmark::kMillisecond);

void BM_VignetteCachedFrame(benchmark::State& state)
{
    Fixture& fixture = Shared();
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = fixture.Create(Proc::SettingsEffectVignette());
    boost::intrusive_ptr<Proc::IDataVideo> first = fixture.frame;
    effect->Process(first);
    for (auto _ : state) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = fixture.frame;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_VignetteCachedFrame)->Unit(benchmark::kMillisecond);

void BM_VignetteOpenCVBlend(benchmark::State& state)
{
    Fixture& fixture = Shared();
    // The same mask, made once by the shape-mask effect, as the blend weights.
    boost::intrusive_ptr<Proc::IDataVideo> mask = fixture.frame;
    Proc::SettingsEffectShapeMask shape;
    shape.SetForeground(0);
    shape.SetBackground(255);
    fixture.Create(shape)->Process(mask);
    const Proc::Details::PlaneTemplate<0> plane = mask->GetWritablePlane(0);
    cv::Mat weights;
    cv::Mat(int(HEIGHT), int(WIDTH), CV_8U, plane.GetData(), size_t(plane.GetPitch())).convertTo(weights, CV_32F,
                                                                                                 1.0 / 255.0);
    const cv::Mat inverse = 1.0f - weights;
    const cv::Mat colour(fixture.image.size(), CV_8UC3, cv::Scalar(0, 0, 0));
    for (auto _ : state) {
        cv::Mat result;
        cv::blendLinear(colour, fixture.image, weights, inverse, result);
        benchmark::DoNotOptimize(result.data);
    }
}
BENCHMARK(BM_VignetteOpenCVBlend)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
