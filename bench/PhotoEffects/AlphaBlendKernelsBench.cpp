// The uniform alpha-blend kernel laying one constant row over a 24-megapixel
// RGB frame at opacity 128, as the coloured glass does, beside
// cv::addWeighted of two buffers of the same size in the same run, and
// beside the kernel's per-byte form. OpenCV runs single-threaded (the kernel
// starts no threads). The kernel works in place; addWeighted writes a third
// buffer made beforehand.
#include "Proc/Effects/EffectsPhoto/Blend/AlphaBlendKernels.h"
#include "Proc/Effects/EffectsPhoto/Blend/AlphaBlendScalarKernels.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>

#include <random>
#include <vector>

using namespace Orvane;

namespace {

constexpr uint32_t WIDTH = 6000;
constexpr uint32_t HEIGHT = 4000;
constexpr uint32_t ROW_BYTES = 3 * WIDTH;

struct Fixture
{
    Fixture()
        : frame(size_t(ROW_BYTES) * HEIGHT), colourRow(ROW_BYTES), first(int(HEIGHT), int(WIDTH), CV_8UC3),
          second(int(HEIGHT), int(WIDTH), CV_8UC3), mixed(int(HEIGHT), int(WIDTH), CV_8UC3)
    {
        cv::setNumThreads(1);
        std::mt19937 random(7);
        for (uint8_t& byte : frame)
            byte = static_cast<uint8_t>(random());
        for (uint32_t x = 0; x < WIDTH; ++x) {
            colourRow[3 * x] = 200;
            colourRow[3 * x + 1] = 30;
            colourRow[3 * x + 2] = 7;
        }
        cv::randu(first, 0, 256);
        cv::randu(second, 0, 256);
    }

    std::vector<uint8_t> frame;
    std::vector<uint8_t> colourRow;
    cv::Mat first;
    cv::Mat second;
    cv::Mat mixed;
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void UniformKernel(benchmark::State& state)
{
    Fixture& data = Data();
    for (auto _ : state) {
        Proc::AlphaBlendPlaneUniformKernel(data.frame.data(), ROW_BYTES, data.colourRow.data(), 0, ROW_BYTES, HEIGHT,
                                           128);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * ROW_BYTES * HEIGHT);
}

void UniformKernelPerByteForm(benchmark::State& state)
{
    Fixture& data = Data();
    for (auto _ : state) {
        Proc::Scalar::AlphaBlendPlaneUniformKernel(data.frame.data(), ROW_BYTES, data.colourRow.data(), 0, ROW_BYTES,
                                                   HEIGHT, 128);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * ROW_BYTES * HEIGHT);
}

void OpenCvAddWeighted(benchmark::State& state)
{
    Fixture& data = Data();
    for (auto _ : state) {
        cv::addWeighted(data.first, 128.0 / 255.0, data.second, 127.0 / 255.0, 0.0, data.mixed);
        benchmark::DoNotOptimize(data.mixed.data);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * ROW_BYTES * HEIGHT);
}

BENCHMARK(UniformKernel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenCvAddWeighted)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UniformKernelPerByteForm)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
