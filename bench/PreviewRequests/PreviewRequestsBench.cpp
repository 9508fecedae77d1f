// 200 previews of 12-megapixel JPEG files through the preview request
// manager, as the organiser's tiles ask for them, beside the plain work on as
// many threads as the manager has workers: cv::imread of each file and
// cv::resize to the preview's size. The difference is the manager's share:
// the metadata read, the requests' hand-overs, the cache frame made of every
// picture and the previews crossing to the GUI thread.
//
// Each round requests 200 paths (links to 10 different files, so that no
// preview comes from a cache) with a new manager and waits for the last
// preview. Rounds of the two are interleaved so that other work on the
// machine weighs on both alike.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/PreviewFrames.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PreviewRequestManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PreviewRequester.h"
#include "CoreRegistry/RegistryCoreFactories.h"
#include "PhotoUtil/SortivoInt/IPreviewSimpleSource.h"
#include "bench/Support/PhotoPicture.h"
#include "bench/Support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Orvane;

namespace {

constexpr int WIDTH = 4000;
constexpr int HEIGHT = 3000;
constexpr int FILES = 10;
constexpr int PREVIEWS = 200;
constexpr int PREVIEW_WIDTH = 160;
constexpr int PREVIEW_HEIGHT = 120;
constexpr int ROUNDS = 5;

/// The 200 paths, made once in the temporary folder.
std::vector<std::string> Paths()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "PreviewRequestsBench";
    std::filesystem::create_directories(folder);
    for (int i = 0; i < FILES; ++i) {
        const std::filesystem::path file = folder / ("photo" + std::to_string(i) + ".jpg");
        if (std::filesystem::exists(file))
            continue;
        const std::string partial = file.string() + ".partial.jpg";
        if (!cv::imwrite(partial, Bench::PhotoPicture(WIDTH, HEIGHT, i * 25), {cv::IMWRITE_JPEG_QUALITY, 92}))
            throw std::runtime_error("Cannot write " + partial);
        std::filesystem::rename(partial, file);
    }
    std::vector<std::string> paths;
    for (int i = 0; i < PREVIEWS; ++i) {
        const std::filesystem::path link = folder / ("link" + std::to_string(i) + ".jpg");
        if (!std::filesystem::exists(link))
            std::filesystem::create_symlink("photo" + std::to_string(i % FILES) + ".jpg", link);
        paths.push_back(link.string());
    }
    return paths;
}

/// Stores nothing, as the editor's file band's source.
class NoPreviewSource : public PhotoUtil::IPreviewSimpleSource
{
public:
    void AddPreview(const std::vector<PreviewEntry>&) override {}
    std::vector<CachedPreview> GetPreviewCache(const std::vector<ioPath>&) override { return {}; }
    void DeletePreviewCache(const std::vector<ioPath>&) override {}
};

class CountingTile : public Glimmora::PreviewRequester
{
public:
    explicit CountingTile(int& done) : m_done(done) {}
    void OnPreviewReady(Mode mode, const QPixmap& preview) override
    {
        if (mode == Final || mode == Failed) {
            benchmark::DoNotOptimize(preview.width());
            ++m_done;
        }
    }

private:
    int& m_done;
};

void Manager(benchmark::State& state, const std::vector<std::string>& paths)
{
    static const Core::RegistryCoreFactories factories;
    for (auto _ : state) {
        const std::unique_ptr<PhotoUtil::ICache> manager =
            Glimmora::PreviewRequestManager::Create(&factories, std::make_shared<NoPreviewSource>());
        int done = 0;
        std::vector<std::unique_ptr<CountingTile>> tiles;
        for (const std::string& path : paths) {
            tiles.push_back(std::make_unique<CountingTile>(done));
            tiles.back()->RegisterPreviewRequest(QString(), ioPath(path), PREVIEW_WIDTH, PREVIEW_HEIGHT);
        }
        while (done < PREVIEWS)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void OpenCvImreadResize(benchmark::State& state, const std::vector<std::string>& paths)
{
    const unsigned threads = Glimmora::Details::PreviewWorkerCount(std::thread::hardware_concurrency());
    for (auto _ : state) {
        std::atomic<size_t> next{0};
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                for (size_t i = next++; i < paths.size(); i = next++) {
                    const cv::Mat image = cv::imread(paths[i], cv::IMREAD_COLOR);
                    cv::Mat preview;
                    cv::resize(image, preview, cv::Size(PREVIEW_WIDTH, PREVIEW_WIDTH * HEIGHT / WIDTH), 0, 0,
                               cv::INTER_LINEAR);
                    benchmark::DoNotOptimize(preview.data);
                }
            });
        for (std::thread& worker : workers)
            worker.join();
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Each side's threads work on one picture at a time, as the workers do.
    cv::setNumThreads(1);
    const std::vector<std::string> paths = Paths();
    for (const auto& [name, body] : {std::make_pair("Previews200/Manager", &Manager),
                                     std::make_pair("Previews200/OpenCvImreadResize", &OpenCvImreadResize)}) {
        auto run = body;
        Bench::RegisterRounds(
            name, [&paths, run](benchmark::State& s) { run(s, paths); }, ROUNDS)
            ->UseRealTime()
            ->MeasureProcessCPUTime();
    }

    Bench::InitializeInTurns(argc, argv);
    Bench::RunWithRatios("OpenCvImreadResize", "cv::imread and cv::resize on as many threads");
    benchmark::Shutdown();
    return 0;
}
