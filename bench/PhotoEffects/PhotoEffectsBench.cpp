// The white balance of a 24-megapixel RGB frame, through the effect factory
// as the editor runs it, beside cv::LUT with the same three tables on the
// same pixels in the same run. The effect writes a new frame, so cv::LUT is
// measured both into a new image and into one made beforehand; OpenCV runs
// single-threaded (the effect starts no threads).
#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Tone/SettingsEffectWhiteBalance.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>

#include <cstring>
#include <random>

using namespace Orvane;

namespace {

constexpr uint32_t WIDTH = 6000;
constexpr uint32_t HEIGHT = 4000;
const Proc::SettingsEffectWhiteBalance SETTINGS(Proc::Color(200, 100, 60));

struct Fixture
{
    Fixture()
    {
        cv::setNumThreads(1);
        effect = factories.GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectWhiteBalance::CLASS_ID,
                                                                    Proc::ImplNames::DEFAULT);
        effect->SetSettings(SETTINGS);
        frame = factories.GetDataVideoFFFactory()->Create(PIX_FMT_RGB24, Conf::FrameInfo(WIDTH, HEIGHT, 1, 1));
        const Proc::Details::PlaneTemplate<0> plane = frame->GetWritablePlane(0);
        std::mt19937 random(7);
        for (uint32_t y = 0; y < HEIGHT; ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                row[x] = static_cast<uint8_t>(random());
        }
        image = cv::Mat(static_cast<int>(HEIGHT), static_cast<int>(WIDTH), CV_8UC3, plane.GetData(),
                        static_cast<size_t>(plane.GetPitch()));

        // The effect's own tables, read back from a ramp that it processes.
        boost::intrusive_ptr<Proc::IDataVideo> ramp =
            factories.GetDataVideoFFFactory()->Create(PIX_FMT_RGB24, Conf::FrameInfo(256, 1, 1, 1));
        uint8_t* levels = ramp->GetWritablePlane(0).GetData();
        for (int i = 0; i < 256; ++i)
            levels[3 * i] = levels[3 * i + 1] = levels[3 * i + 2] = static_cast<uint8_t>(i);
        effect->Process(ramp);
        table = cv::Mat(1, 256, CV_8UC3);
        std::memcpy(table.data, boost::intrusive_ptr<const Proc::IDataVideo>(ramp)->GetReadOnlyPlane(0).GetData(), 768);
    }

    // The system's effect factory over the modules in the program's own folder.
    Testing::ModuleCoreFactories factories;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    cv::Mat image;
    cv::Mat table;
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void WhiteBalanceEffect(benchmark::State& state)
{
    Fixture& data = Data();
    for (auto _ : state) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = data.frame;
        data.effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * WIDTH * HEIGHT * 3);
}

void OpenCvLutIntoNewImage(benchmark::State& state)
{
    Fixture& data = Data();
    for (auto _ : state) {
        cv::Mat out;
        cv::LUT(data.image, data.table, out);
        benchmark::DoNotOptimize(out.data);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * WIDTH * HEIGHT * 3);
}

void OpenCvLutIntoReadyImage(benchmark::State& state)
{
    Fixture& data = Data();
    cv::Mat out(data.image.size(), data.image.type());
    for (auto _ : state) {
        cv::LUT(data.image, data.table, out);
        benchmark::DoNotOptimize(out.data);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * WIDTH * HEIGHT * 3);
}

BENCHMARK(WhiteBalanceEffect)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenCvLutIntoNewImage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenCvLutIntoReadyImage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
