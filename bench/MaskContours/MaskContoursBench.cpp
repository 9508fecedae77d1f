// A lasso over a 24-megapixel mask as the editor's selection tools run it:
// the lasso fill beside cv::fillPoly of the same polygon, and the contour
// search of the finished mask (through the effect factory) beside the plain
// cv::findContours call. OpenCV runs single-threaded.
#include "Applications/PhotoCore/CoreUtil/FillContourArea.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Mask/SettingsEffectFindContours.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

using namespace Orvane;

namespace {

constexpr uint32_t WIDTH = 6000;
constexpr uint32_t HEIGHT = 4000;

struct Fixture
{
    Fixture()
    {
        cv::setNumThreads(1);
        mask = factories.GetDataVideoFFFactory()->Create(PIX_FMT_GRAY8, Conf::FrameInfo(WIDTH, HEIGHT, 1, 1));
        // A wavy loop of 2000 points round the middle, as a hand draws it.
        for (int i = 0; i < 2000; ++i) {
            const double angle = 2 * M_PI * i / 2000;
            const double radius = 1700 + 150 * std::sin(angle * 9);
            lasso.emplace_back(static_cast<int>(3000 + radius * std::cos(angle)),
                               static_cast<int>(2000 + radius * std::sin(angle)));
            polygon.emplace_back(lasso.back().x - 1, lasso.back().y - 1);
        }
    }

    void ClearMask() { mask->Fill(Proc::Color::Black()); }

    cv::Mat MaskMat()
    {
        const Proc::Details::PlaneTemplate<0> plane = mask->GetWritablePlane(0);
        return cv::Mat(int(HEIGHT), int(WIDTH), CV_8UC1, plane.GetData(), size_t(plane.GetPitch()));
    }

    Testing::ModuleCoreFactories factories;
    boost::intrusive_ptr<Proc::IDataVideo> mask;
    std::vector<Proc::Geometry::Point<int>> lasso;
    std::vector<cv::Point> polygon;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

void BM_FillContourArea(benchmark::State& state)
{
    Fixture& fixture = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.ClearMask();
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            PhotoCore::CoreUtil::FillContourArea(&fixture.factories, fixture.mask, fixture.lasso, 255, nullptr));
    }
}

void BM_FillPolyPlain(benchmark::State& state)
{
    Fixture& fixture = Shared();
    cv::Mat mask = fixture.MaskMat();
    const std::vector<std::vector<cv::Point>> polygons{fixture.polygon};
    for (auto _ : state) {
        state.PauseTiming();
        fixture.ClearMask();
        state.ResumeTiming();
        cv::fillPoly(mask, polygons, cv::Scalar(255), cv::LINE_8);
        benchmark::DoNotOptimize(mask.data);
    }
}

void BM_FindContoursEffect(benchmark::State& state)
{
    Fixture& fixture = Shared();
    fixture.ClearMask();
    PhotoCore::CoreUtil::FillContourArea(&fixture.factories, fixture.mask, fixture.lasso, 255, nullptr);
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        fixture.factories.GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectFindContours::CLASS_ID,
                                                                   Proc::ImplNames::DEFAULT);
    effect->SetSettings(Proc::SettingsEffectFindContours({255}, Proc::SettingsEffectFindContours::Approx(3)));
    for (auto _ : state) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = fixture.mask;
        effect->Process(frame);
        benchmark::DoNotOptimize(&effect->GetSettingsBase());
    }
}

void BM_FindContoursPlain(benchmark::State& state)
{
    Fixture& fixture = Shared();
    fixture.ClearMask();
    PhotoCore::CoreUtil::FillContourArea(&fixture.factories, fixture.mask, fixture.lasso, 255, nullptr);
    const cv::Mat mask = fixture.MaskMat();
    for (auto _ : state) {
        std::vector<std::vector<cv::Point>> contours;
        cv::findContours(mask, contours, cv::RETR_LIST, cv::CHAIN_APPROX_TC89_L1);
        benchmark::DoNotOptimize(contours.data());
    }
}

} // namespace

BENCHMARK(BM_FillContourArea)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillPolyPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindContoursEffect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindContoursPlain)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
