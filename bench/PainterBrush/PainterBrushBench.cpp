// One stroke of a 50-pixel soft brush across a 24-megapixel image, as the
// soft selection brush paints it: 1000 pointer steps of 6 pixels, each
// stamping into the mask and composing the patch of what it changed. Beside
// it, in the same run: one memcpy of the whole mask (what a painter that
// touched the whole mask per step would at least cost), and OpenCV drawing
// the same polyline 50 pixels thick into a mask of the same size (the plain
// library call for a stroke). The stroke's time divided by 1000 is the cost
// of one step. The same path through the core's paint entry, with a hard
// selection brush, shows what the entry adds: the paint mutex and the
// patch's conversion to the working format.
#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterColorBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrush.h"
#include "Applications/PhotoCore/CoreUtil/PhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Painters/BlendersFactory.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmooth.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "TestSupport/PhotoCore/CoreOverUndo.h"
#include "TestSupport/PhotoCore/PainterSlots.h"
#include "XylFilesystem/ioPath.h"
#include "bench/Support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

struct Fixture : Testing::PainterSlots
{
    Fixture()
    {
        cv::setNumThreads(1);
        undo = OpenInMemory(&factories, Testing::TestFrames::Make(factories, PIX_FMT_RGB24, WIDTH, HEIGHT,
                                                                  &Testing::TestFrames::Pattern));
        PhotoCore::SettingsBrush brushSettings;
        brushSettings.SetSize(BRUSH);
        brushSettings.SetSmooth(50);
        brushSettings.SetIndex(255);
        brush = PhotoCore::CoreUtil::PhotoCoreBrush::Create(&factories, brushSettings);
        settings = PhotoCore::SettingsPainterColorBrush::Create();
        path = StrokePath();
        copy.resize(size_t(WIDTH) * HEIGHT);
    }

    PhotoCore::IPhotoCorePainter::Initializer PainterInitializer()
    {
        return PainterSlots::PainterInitializer(&factories, undo);
    }

    Testing::ModuleCoreFactories factories;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> undo;
    std::vector<cv::Point> path;
    std::vector<uint8_t> copy;
    /// The fastest rounds, for the cost of one step beside one copy.
    double fastestStroke = 1e9;
    double fastestCoreStroke = 1e9;
    double fastestCopy = 1e9;
};

double Seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void PainterStroke(benchmark::State& state)
{
    Fixture& data = Data();
    for (auto _ : state) {
        state.PauseTiming();
        auto painter = std::make_unique<PhotoCore::Painters::PhotoCorePainterSelSmooth>(data.PainterInitializer());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (const cv::Point& point : data.path) {
            const auto patch = painter->PaintXY(point.x, point.y);
            benchmark::DoNotOptimize(patch.frame.get());
        }
        data.fastestStroke = std::min(data.fastestStroke, Seconds(std::chrono::steady_clock::now() - start));
        state.PauseTiming();
        painter.reset();
        state.ResumeTiming();
    }
}

void CoreStroke(benchmark::State& state)
{
    Fixture& data = Data();
    auto* core = dynamic_cast<PhotoCore::PhotoCoreImpl*>(data.drawer.get());
    PhotoCore::SettingsBrush brush;
    brush.SetSize(BRUSH);
    brush.SetSmooth(0);
    core->SetBrushSettings(brush);
    core->SetSettingsPainter(PhotoCore::SettingsPainterSelBrush::Create(), nullptr);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto patch = core->PaintStart(data.path.front().x, data.path.front().y);
        for (size_t i = 1; i < data.path.size(); ++i) {
            patch = core->Paint(data.path[i].x, data.path[i].y);
            benchmark::DoNotOptimize(patch.frame.get());
        }
        data.fastestCoreStroke = std::min(data.fastestCoreStroke, Seconds(std::chrono::steady_clock::now() - start));
        state.PauseTiming();
        core->PaintCancel(true);
        state.ResumeTiming();
    }
}

void OpenCvPolyline(benchmark::State& state)
{
    Fixture& data = Data();
    for (auto _ : state) {
        state.PauseTiming();
        cv::Mat mask = cv::Mat::zeros(int(HEIGHT), int(WIDTH), CV_8UC1);
        state.ResumeTiming();
        for (size_t i = 1; i < data.path.size(); ++i)
            cv::line(mask, data.path[i - 1], data.path[i], cv::Scalar(255), BRUSH, cv::LINE_AA);
        benchmark::DoNotOptimize(mask.data);
    }
}

void MaskCopy(benchmark::State& state)
{
    Fixture& data = Data();
    const auto mask = Testing::TestFrames::Make(PIX_FMT_GRAY8, WIDTH, HEIGHT);
    const Proc::Details::PlaneTemplate<0> plane = mask->GetWritablePlane(0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(data.copy.data(), plane.GetData(), data.copy.size());
        benchmark::DoNotOptimize(data.copy.data());
        benchmark::ClobberMemory();
        data.fastestCopy = std::min(data.fastestCopy, Seconds(std::chrono::steady_clock::now() - start));
    }
}

} // namespace

int main(int argc, char** argv)
{
    Bench::RegisterRounds("Stroke/SoftBrushPainter", PainterStroke, ROUNDS)->UseRealTime();
    Bench::RegisterRounds("Stroke/CoreSelectionBrush", CoreStroke, ROUNDS)->UseRealTime();
    Bench::RegisterRounds("Stroke/OpenCvLine", OpenCvPolyline, ROUNDS)->UseRealTime();
    Bench::RegisterRounds("MaskCopy/Memcpy", MaskCopy, ROUNDS)->UseRealTime();

    Bench::InitializeInTurns(argc, argv);
    Data();
    Bench::RunWithRatios("OpenCvLine", "cv::line of the same path, 50 pixels thick, into a mask");
    if (Data().fastestStroke < 1e9 && Data().fastestCopy < 1e9) {
        const double step = Data().fastestStroke / STEPS;
        std::printf("\nOne step (fastest stroke / %d): %.4f ms; one memcpy of the mask: %.3f ms; step / copy: %.4f\n",
                    STEPS, step * 1e3, Data().fastestCopy * 1e3, step / Data().fastestCopy);
    }
    if (Data().fastestCoreStroke < 1e9 && Data().fastestCopy < 1e9) {
        const double step = Data().fastestCoreStroke / STEPS;
        std::printf("One step through the core's paint entry: %.4f ms; step / copy: %.4f\n", step * 1e3,
                    step / Data().fastestCopy);
    }
    benchmark::Shutdown();
    return 0;
}
