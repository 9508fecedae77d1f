// A 24-megapixel RGB frame brought to the core's working format (alpha, red,
// green, blue) in one shot, as the core does it: the converter effect created
// for the call through the effect factory, given its parameters, run once.
// Beside it, in the same run and on the same buffer, the plain OpenCV calls
// that do the same byte work into a new image: cv::cvtColor to four bytes a
// pixel, and cv::mixChannels placing the colours after an opaque alpha set
// with setTo. OpenCV runs single-threaded (the converter starts no threads).
#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

using namespace Orvane;

namespace {

constexpr uint32_t WIDTH = 6000;
constexpr uint32_t HEIGHT = 4000;

struct Fixture
{
    Fixture() : frame(Testing::TestFrames::Make(factories, PIX_FMT_RGB24, WIDTH, HEIGHT, &Testing::TestFrames::Pattern))
    {
        cv::setNumThreads(1);
        const Proc::Details::PlaneTemplate<0> plane = frame->GetWritablePlane(0);
        image = cv::Mat(static_cast<int>(HEIGHT), static_cast<int>(WIDTH), CV_8UC3, plane.GetData(),
                        static_cast<size_t>(plane.GetPitch()));
    }

    Testing::TestCoreFactories factories;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    cv::Mat image;
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void SetBytes(benchmark::State& state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * WIDTH * HEIGHT * 3);
}

void OneShotConversionToWorkingFormat(benchmark::State& state)
{
    Fixture& data = Data();
    const Proc::SettingsColorspaceConverter toWorking(PIX_FMT_ARGB, true);
    for (auto _ : state) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = data.frame;
        PhotoCore::RunEffectWithSettings(&data.factories, toWorking, frame, nullptr);
        benchmark::DoNotOptimize(frame.get());
    }
    SetBytes(state);
}

void OpenCvCvtColorToFourBytes(benchmark::State& state)
{
    Fixture& data = Data();
    for (auto _ : state) {
        cv::Mat out;
        cv::cvtColor(data.image, out, cv::COLOR_RGB2BGRA);
        benchmark::DoNotOptimize(out.data);
    }
    SetBytes(state);
}

void OpenCvMixChannelsToArgb(benchmark::State& state)
{
    Fixture& data = Data();
    const int pairs[] = {0, 1, 1, 2, 2, 3};
    for (auto _ : state) {
        cv::Mat out(data.image.size(), CV_8UC4);
        out.setTo(cv::Scalar::all(255));
        cv::mixChannels(&data.image, 1, &out, 1, pairs, 3);
        benchmark::DoNotOptimize(out.data);
    }
    SetBytes(state);
}

BENCHMARK(OneShotConversionToWorkingFormat)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCvCvtColorToFourBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCvMixChannelsToArgb)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
