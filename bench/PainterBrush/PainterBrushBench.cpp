// One stroke of a 50-pixel soft brush across a 24-megapixel image, as the
// soft selection brush paints it: 1000 pointer steps of 6 pixels, each
// stamping into the mask and composing the patch of what it changed. Beside
// it, in the same run: one memcpy of the whole mask (what a painter that
// touched the whole mask per step would at least cost), and OpenCV drawing
// the same polyline 50 pixels thick into a mask of the same size (the plain
// library call for a stroke). The stroke's time divided by 1000 is the cost
// of one step.
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterColorBrush.h"
#include "Applications/PhotoCore/CoreUtil/PhotoCoreBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmooth.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Framework/TestFrames.h"
#include "bench/Support/PainterBenchRig.h"
#include "bench/Support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <memory>
#include <vector>

using namespace Orvane;

namespace {

constexpr uint32_t WIDTH = 6000;
constexpr uint32_t HEIGHT = 4000;
constexpr int STEPS = 1000;
constexpr int BRUSH = 50;
constexpr int ROUNDS = 10;

/// The pointer path: left to right with a gentle wave, 6 pixels a step.
std::vector<cv::Point> StrokePath()
{
    std::vector<cv::Point> points;
    for (int i = 0; i < STEPS; ++i)
        points.emplace_back(i * 6, int(HEIGHT / 2) + (i % 100 < 50 ? i % 50 : 50 - i % 50) * 4);
    return points;
}

struct Fixture : Bench::PainterBenchRig
{
    Fixture() : PainterBenchRig(WIDTH, HEIGHT)
    {
        cv::setNumThreads(1);
        PhotoCore::SettingsBrush brushSettings;
        brushSettings.SetSize(BRUSH);
        brushSettings.SetSmooth(50);
        brushSettings.SetIndex(255);
        brush = PhotoCore::CoreUtil::PhotoCoreBrush::Create(&factories, brushSettings);
        settings = PhotoCore::SettingsPainterColorBrush::Create();
        path = StrokePath();
        copy.resize(size_t(WIDTH) * HEIGHT);
    }

    std::vector<cv::Point> path;
    std::vector<uint8_t> copy;
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void PainterStroke(benchmark::State& state)
{
    Fixture& data = Data();
    data.TimeStroke<PhotoCore::Painters::PhotoCorePainterSelSmooth>(state, data.path);
}

void OpenCvPolyline(benchmark::State& state)
{
    Bench::PainterBenchRig::TimeOpenCvStroke(state, Data().path, cv::Size(int(WIDTH), int(HEIGHT)), 255, BRUSH,
                                             cv::LINE_AA);
}

void MaskCopy(benchmark::State& state)
{
    Fixture& data = Data();
    const auto mask = Testing::TestFrames::Make(PIX_FMT_GRAY8, WIDTH, HEIGHT);
    const Proc::Details::PlaneTemplate<0> plane = mask->GetWritablePlane(0);
    for (auto _ : state) {
        std::memcpy(data.copy.data(), plane.GetData(), data.copy.size());
        benchmark::DoNotOptimize(data.copy.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char** argv)
{
    Bench::RegisterRounds("Stroke/SoftBrushPainter", PainterStroke, ROUNDS)->UseRealTime();
    Bench::RegisterRounds("Stroke/OpenCvLine", OpenCvPolyline, ROUNDS)->UseRealTime();
    Bench::RegisterRounds("MaskCopy/Memcpy", MaskCopy, ROUNDS)->UseRealTime();

    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    Data();
    Bench::RatioReporter reporter("OpenCvLine", "cv::line of the same path, 50 pixels thick, into a mask");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
