// A 200 x 150 preview of a 24-megapixel frame through the preview label
// (a copy of the frame, the framework's resizer, and the flattening onto
// white when transparency is not kept), beside cv::resize of the same pixels
// with area interpolation alone.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PreviewLabel.h"
#include "bench/Support/PatternImage.h"
#include "bench/Support/RatioReporter.h"

#include "CoreRegistry/CoreRegistry.h"
#include "ProcBridge/IDataVideo.h"
#include "ZQtMediaUtil/ImageUtils.h"

#include <opencv2/imgproc.hpp>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

constexpr int WIDTH = 6000;
constexpr int HEIGHT = 4000;
constexpr int ROUNDS = 10;

void Generate(benchmark::State& state, Glimmora::PreviewLabel& label,
              const boost::intrusive_ptr<const Proc::IDataVideo>& frame, bool keepTransparency)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(label.GeneratePreview(frame, keepTransparency));
}

void OpenCvArea(benchmark::State& state, const QImage& image)
{
    const cv::Mat source(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                         static_cast<size_t>(image.bytesPerLine()));
    for (auto _ : state) {
        cv::Mat target;
        cv::resize(source, target, cv::Size(200, 150), 0, 0, cv::INTER_AREA);
        benchmark::DoNotOptimize(target.data);
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const QImage image = Bench::PatternImage(WIDTH, HEIGHT);
    const boost::intrusive_ptr<const Proc::IDataVideo> frame = Util::ImageUtils().PixmapToFrame(
        QPixmap::fromImage(image), Core::CoreRegistry::Instance().GetDataVideoFFFactory().get());
    Glimmora::PreviewLabel label;
    label.setFixedSize(200, 150);
    // A figure of a preview that is not the asked size would mean nothing.
    const Conf::FrameInfo made = label.GeneratePreview(frame, false)->GetFrameInfo();
    if (made.width != 200 || made.height != 150) {
        std::fprintf(stderr, "The preview is %u x %u, not 200 x 150\n", made.width, made.height);
        return 1;
    }

    Bench::RegisterRounds(
        "Preview/Flattened", [&](benchmark::State& s) { Generate(s, label, frame, false); }, ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Preview/Transparent", [&](benchmark::State& s) { Generate(s, label, frame, true); }, ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Preview/OpenCvArea", [&](benchmark::State& s) { OpenCvArea(s, image); }, ROUNDS)
        ->UseRealTime();

    Bench::InitializeInTurns(argc, argv);
    Bench::RunWithRatios("OpenCvArea", "cv::resize with area interpolation of the same pixels");
    benchmark::Shutdown();
    return 0;
}
