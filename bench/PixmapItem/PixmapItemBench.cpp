// The pixmap item's paint-cache rebuild: a 24-megapixel ARGB pixmap painted
// at half scale on each axis (a quarter of its area), its cache made stale
// before every paint, beside cv::resize with area interpolation of the same
// pixels to the same size. A translucent twin also pays for the
// unpremultiplied copy the resizer reads.
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Pixmap/PixmapItem.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "bench/Support/PatternImage.h"
#include "bench/Support/RatioReporter.h"

#include <opencv2/imgproc.hpp>

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

constexpr int WIDTH = 6000;
constexpr int HEIGHT = 4000;
constexpr int ROUNDS = 5;

void Rebuild(benchmark::State& state, QGraphicsScene& scene, Glimmora::GlimmoraSceneItem::PixmapItem& item,
             const QPixmap& pixmap)
{
    QImage target(WIDTH / 2, HEIGHT / 2, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        item.SetPixmap(pixmap);
        QPainter painter(&target);
        scene.render(&painter, QRectF(target.rect()), scene.sceneRect());
        benchmark::DoNotOptimize(target.bits());
    }
}

void OpenCvArea(benchmark::State& state, const QImage& image)
{
    const cv::Mat source(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                         static_cast<size_t>(image.bytesPerLine()));
    for (auto _ : state) {
        cv::Mat target;
        cv::resize(source, target, cv::Size(WIDTH / 2, HEIGHT / 2), 0, 0, cv::INTER_AREA);
        benchmark::DoNotOptimize(target.data);
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const QImage image = Bench::PatternImage(WIDTH, HEIGHT).convertToFormat(QImage::Format_ARGB32);
    const QPixmap pixmap = QPixmap::fromImage(image);
    Testing::TestCoreFactories factories;
    QGraphicsScene scene(0, 0, WIDTH, HEIGHT);
    auto* item = new Glimmora::GlimmoraSceneItem::PixmapItem(&factories, nullptr, pixmap, nullptr);
    scene.addItem(item);

    Bench::RegisterRounds(
        "PixmapItem/QuarterRebuild", [&](benchmark::State& s) { Rebuild(s, scene, *item, pixmap); }, ROUNDS)
        ->UseRealTime();
    QImage translucentImage(WIDTH, HEIGHT, QImage::Format_ARGB32);
    translucentImage.fill(Qt::transparent);
    {
        QPainter veil(&translucentImage);
        veil.setOpacity(0.8);
        veil.drawImage(0, 0, image);
    }
    const QPixmap translucent = QPixmap::fromImage(translucentImage);
    QGraphicsScene translucentScene(0, 0, WIDTH, HEIGHT);
    auto* translucentItem = new Glimmora::GlimmoraSceneItem::PixmapItem(&factories, nullptr, translucent, nullptr);
    translucentScene.addItem(translucentItem);
    Bench::RegisterRounds(
        "PixmapItem/TranslucentQuarterRebuild",
        [&](benchmark::State& s) { Rebuild(s, translucentScene, *translucentItem, translucent); }, ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "PixmapItem/OpenCvArea", [&](benchmark::State& s) { OpenCvArea(s, image); }, ROUNDS)
        ->UseRealTime();

    Bench::InitializeInTurns(argc, argv);
    Bench::RunWithRatios("OpenCvArea", "cv::resize with area interpolation of the same pixels");
    benchmark::Shutdown();
    return 0;
}
