// Halving a 12-megapixel pixmap through the editor's Scale, which converts
// the pixmap to a frame and back around the framework's resizer, beside
// cv::resize of the same pixels alone, and beside a copy of the pixels
// followed by cv::resize: the least any route through a frame that owns its
// pixels can cost.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "bench/Support/PatternImage.h"
#include "bench/Support/RatioReporter.h"

#include <opencv2/imgproc.hpp>

#include <QGuiApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

constexpr int WIDTH = 4000;
constexpr int HEIGHT = 3000;
constexpr int ROUNDS = 15;

void Scale(benchmark::State& state, const QPixmap& pixmap)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Glimmora::Scale(pixmap, {0.5, 0.5}));
}

void OpenCvResize(benchmark::State& state, const QImage& image)
{
    const cv::Mat source(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                         static_cast<size_t>(image.bytesPerLine()));
    for (auto _ : state) {
        cv::Mat target;
        cv::resize(source, target, cv::Size(WIDTH / 2, HEIGHT / 2), 0, 0, cv::INTER_LINEAR);
        benchmark::DoNotOptimize(target.data);
    }
}

// The floor of any route that first copies the picture into memory of its
// own, as a frame that owns its pixels must: the copy, then the resize.
void CopyThenResize(benchmark::State& state, const QImage& image)
{
    const cv::Mat source(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                         static_cast<size_t>(image.bytesPerLine()));
    for (auto _ : state) {
        const cv::Mat copy = source.clone();
        cv::Mat target;
        cv::resize(copy, target, cv::Size(WIDTH / 2, HEIGHT / 2), 0, 0, cv::INTER_LINEAR);
        benchmark::DoNotOptimize(target.data);
    }
}

// The same into memory kept from the round before: what a frame allocator
// that reuses freed buffers would leave of the copy's cost, which is mostly
// the kernel's mapping and clearing of fresh pages.
void CopyIntoReusedThenResize(benchmark::State& state, const QImage& image)
{
    const cv::Mat source(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                         static_cast<size_t>(image.bytesPerLine()));
    cv::Mat copy(source.size(), source.type());
    for (auto _ : state) {
        source.copyTo(copy);
        cv::Mat target;
        cv::resize(copy, target, cv::Size(WIDTH / 2, HEIGHT / 2), 0, 0, cv::INTER_LINEAR);
        benchmark::DoNotOptimize(target.data);
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    const QImage image = Bench::PatternImage(WIDTH, HEIGHT);
    const QPixmap pixmap = QPixmap::fromImage(image);
    Bench::RegisterRounds(
        "Half/Scale", [&](benchmark::State& s) { Scale(s, pixmap); }, ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Half/CopyThenResize", [&](benchmark::State& s) { CopyThenResize(s, image); }, ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Half/CopyIntoReusedThenResize", [&](benchmark::State& s) { CopyIntoReusedThenResize(s, image); }, ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Half/OpenCvResize", [&](benchmark::State& s) { OpenCvResize(s, image); }, ROUNDS)
        ->UseRealTime();

    Bench::InitializeInTurns(argc, argv);
    Bench::RunWithRatios("OpenCvResize", "cv::resize of the same pixels");
    benchmark::Shutdown();
    return 0;
}
