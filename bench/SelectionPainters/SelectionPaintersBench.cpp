// The selection painters on a 24-megapixel image, each beside the plain
// OpenCV call that draws the same shape into a mask of the same size:
// - one stroke of the selection brush (a hard 50-pixel square stamp), 1000
//   pointer steps of 6 pixels, each stamping and composing the patch of what
//   it changed, beside cv::line of the same path 50 pixels thick;
// - the end of a lasso stroke (copy of the selection, fill of a 2000-point
//   outline, record), beside a mask copy and cv::fillPoly of that polygon;
// - the end of a soft rectangle stroke (draw, feather, merge), beside
//   cv::rectangle, cv::GaussianBlur of the same window and cv::max.
// OpenCV runs single-threaded.
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectRectangle.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelLasso.h"
#include "Applications/PhotoCore/CoreUtil/PhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Painters/BlendersFactory.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelLasso.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothRectangle.h"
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

#include <cmath>
#include <memory>
#include <vector>

using namespace Orvane;

namespace {

constexpr uint32_t WIDTH = 6000;
constexpr uint32_t HEIGHT = 4000;
constexpr int STEPS = 1000;
constexpr int BRUSH = 50;
constexpr int ROUNDS = 10;

struct SelectionBenchData : Testing::PainterSlots
{
    SelectionBenchData()
    {
        cv::setNumThreads(1);
        undo = OpenInMemory(&factories, Testing::TestFrames::Make(factories, PIX_FMT_RGB24, WIDTH, HEIGHT,
                                                                  &Testing::TestFrames::Pattern));
        const auto stamp = Testing::TestFrames::Make(PIX_FMT_GRAY8, BRUSH, BRUSH);
        Testing::TestFrames::SetGrayBytes(stamp, std::vector<uint8_t>(BRUSH * BRUSH, 90));
        brush = PhotoCore::CoreUtil::PhotoCoreBrush::CreateDefault(&factories, stamp);
        // The brush benchmark's path: left to right with a gentle wave, 6
        // pixels a step.
        for (int i = 0; i < STEPS; ++i)
            path.emplace_back(i * 6, int(HEIGHT / 2) + (i % 100 < 50 ? i % 50 : 50 - i % 50) * 4);
        // A wavy loop of 2000 points round the middle, as a hand draws it.
        for (int i = 0; i < 2000; ++i) {
            const double angle = 2 * M_PI * i / 2000;
            const double radius = 1700 + 150 * std::sin(angle * 9);
            outline.emplace_back(static_cast<int>(3000 + radius * std::cos(angle)),
                                 static_cast<int>(2000 + radius * std::sin(angle)));
        }
        outline.push_back(outline.front());
    }

    PhotoCore::IPhotoCorePainter::Initializer PainterInitializer()
    {
        return PainterSlots::PainterInitializer(&factories, undo);
    }

    Testing::ModuleCoreFactories factories;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> undo;
    std::vector<cv::Point> path;
    std::vector<cv::Point> outline;
};

SelectionBenchData& Data()
{
    static SelectionBenchData data;
    return data;
}

void BrushStroke(benchmark::State& state)
{
    SelectionBenchData& data = Data();
    data.settings = PhotoCore::SettingsPainterSelBrush::Create();
    for (auto _ : state) {
        state.PauseTiming();
        auto painter = std::make_unique<PhotoCore::Painters::PhotoCorePainterSelBrush>(data.PainterInitializer());
        state.ResumeTiming();
        for (const cv::Point& point : data.path) {
            const auto patch = painter->PaintXY(point.x, point.y);
            benchmark::DoNotOptimize(patch.frame.get());
        }
        state.PauseTiming();
        painter.reset();
        state.ResumeTiming();
    }
}

void OpenCvBrushLine(benchmark::State& state)
{
    SelectionBenchData& data = Data();
    for (auto _ : state) {
        state.PauseTiming();
        cv::Mat mask = cv::Mat::zeros(int(HEIGHT), int(WIDTH), CV_8UC1);
        state.ResumeTiming();
        for (size_t i = 1; i < data.path.size(); ++i)
            cv::line(mask, data.path[i - 1], data.path[i], cv::Scalar(90), BRUSH, cv::LINE_8);
        benchmark::DoNotOptimize(mask.data);
    }
}

void LassoCommit(benchmark::State& state)
{
    SelectionBenchData& data = Data();
    data.settings = PhotoCore::SettingsPainterSelLasso::Create();
    for (auto _ : state) {
        state.PauseTiming();
        auto painter = std::make_unique<PhotoCore::Painters::PhotoCorePainterSelLasso>(data.PainterInitializer());
        for (const cv::Point& point : data.outline)
            painter->PaintXY(point.x, point.y);
        state.ResumeTiming();
        painter->Commit(false);
        state.PauseTiming();
        painter.reset();
        data.undo->Undo();
        state.ResumeTiming();
    }
}

void OpenCvFillPoly(benchmark::State& state)
{
    SelectionBenchData& data = Data();
    const cv::Mat current = cv::Mat::zeros(int(HEIGHT), int(WIDTH), CV_8UC1);
    const std::vector<std::vector<cv::Point>> polygons{data.outline};
    for (auto _ : state) {
        cv::Mat mask = current.clone();
        cv::fillPoly(mask, polygons, cv::Scalar(90), cv::LINE_8);
        benchmark::DoNotOptimize(mask.data);
    }
}

void RectangleCommit(benchmark::State& state)
{
    SelectionBenchData& data = Data();
    const auto settings = PhotoCore::SettingsPainterOneInputEffectRectangle::Create();
    settings->SetRadius(0);
    data.settings = settings;
    for (auto _ : state) {
        state.PauseTiming();
        auto painter =
            std::make_unique<PhotoCore::Painters::PhotoCorePainterSelSmoothRectangle>(data.PainterInitializer());
        painter->Start(1000, 1000);
        painter->PaintXY(4999, 2999);
        state.ResumeTiming();
        painter->Commit(false);
        state.PauseTiming();
        painter.reset();
        state.ResumeTiming();
    }
}

void OpenCvSoftRectangle(benchmark::State& state)
{
    const cv::Mat current = cv::Mat::zeros(int(HEIGHT), int(WIDTH), CV_8UC1);
    for (auto _ : state) {
        cv::Mat shape = cv::Mat::zeros(int(HEIGHT), int(WIDTH), CV_8UC1);
        cv::rectangle(shape, cv::Rect(1000, 1000, 4000, 2000), cv::Scalar(90), cv::FILLED);
        cv::GaussianBlur(shape, shape, cv::Size(3, 3), 0.0, 0.0, cv::BORDER_REPLICATE);
        cv::Mat mask;
        cv::max(current, shape, mask);
        benchmark::DoNotOptimize(mask.data);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Bench::RegisterRounds("Brush/SelectionBrushPainter", BrushStroke, ROUNDS)->UseRealTime();
    Bench::RegisterRounds("Brush/OpenCv", OpenCvBrushLine, ROUNDS)->UseRealTime();
    Bench::RegisterRounds("Lasso/LassoPainterCommit", LassoCommit, ROUNDS)->UseRealTime();
    Bench::RegisterRounds("Lasso/OpenCv", OpenCvFillPoly, ROUNDS)->UseRealTime();
    Bench::RegisterRounds("Rectangle/SoftRectanglePainterCommit", RectangleCommit, ROUNDS)->UseRealTime();
    Bench::RegisterRounds("Rectangle/OpenCv", OpenCvSoftRectangle, ROUNDS)->UseRealTime();

    Bench::InitializeInTurns(argc, argv);
    Data();
    Bench::RunWithRatios("OpenCv", "the plain OpenCV calls drawing the same shape into a mask of the same size");
    benchmark::Shutdown();
    return 0;
}
