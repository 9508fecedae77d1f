// Saving a 24-megapixel frame of the editor's working format (alpha, red,
// green, blue) as JPEG in memory through the save thread manager, beside
// cv::imencode of the same pixels at the same quality in the same run. The
// manager's save includes what the editor's save always does: the copy with
// transparent pixels filled, the conversion for the encoder, and here also a
// 160-pixel thumbnail and the metadata (EXIF resolution and the thumbnail
// written into the file). A second figure is the time an asynchronous Save
// call takes to return, which is all the editor's thread waits.
//
// Rounds are interleaved; the program reports minimum and median and, at the
// end, each contender's ratio to cv::imencode. The save spreads its pixel pass
// over a few threads and processor time counts the benchmark's own thread
// only, so the wall-clock ratios are the ones to read.
#include "Applications/PhotoCore/CoreSettings/MetadataSettings.h"
#include "Applications/PhotoCore/CoreSettings/PassThroughSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsSave.h"
#include "Applications/PhotoCore/CoreUtil/SaveThreadManager.h"
#include "ConfBridge/FrameInfo.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "MediaKinds/DataVideoFF.h"
#include "MetadataKit/ImageMetadata.h"
#include "PhotoUtil/Interfaces/Format/JpegFormatSettings.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IImageMetadata.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "bench/Support/PhotoPicture.h"
#include "bench/Support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

constexpr int WIDTH = 6000;
constexpr int HEIGHT = 4000;
constexpr int ROUNDS = 9;
/// The save settings' JPEG quality (1 best to 32 worst) and the same quality
/// on OpenCV's scale, as the file-I/O effect maps it.
constexpr int QUALITY = 4;
const int OPENCV_QUALITY = static_cast<int>(std::lround(1.0 + 99.0 * (32 - QUALITY) / 31.0));

/// A photograph-like picture: smooth gradients with noise, as B, G, R.
const cv::Mat& Picture()
{
    static const cv::Mat image = Bench::PhotoPicture(WIDTH, HEIGHT);
    return image;
}

/// The same pixels as the editor holds them: A, R, G, B, opaque.
const boost::intrusive_ptr<Proc::IDataVideo>& Frame()
{
    static const boost::intrusive_ptr<Proc::IDataVideo> frame = [] {
        auto argb = Proc::DataVideoFF::Create(PIX_FMT_ARGB, Conf::FrameInfo(WIDTH, HEIGHT));
        auto plane = argb->GetWritablePlane(0);
        for (int y = 0; y < HEIGHT; ++y) {
            const cv::Vec3b* source = Picture().ptr<cv::Vec3b>(y);
            uint8_t* row = plane.GetOffsetPtr(0, uint32_t(y));
            for (int x = 0; x < WIDTH; ++x) {
                row[4 * x] = 255;
                row[4 * x + 1] = source[x][2];
                row[4 * x + 2] = source[x][1];
                row[4 * x + 3] = source[x][0];
            }
        }
        return argb;
    }();
    return frame;
}

const Testing::ModuleCoreFactories& Factories()
{
    static const Testing::ModuleCoreFactories factories;
    return factories;
}

PhotoCore::SettingsSave JpegSettings(bool withMetadata, bool wait)
{
    PhotoCore::SettingsSave settings;
    settings.SetFileExt("jpg");
    settings.SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_MJPEG);
    settings.SetWaitMode(wait);
    settings.SetSaveThumbnail(withMetadata);
    auto quality = PhotoUtil::JpegFormatSettings::Create();
    quality->SetQuality(QUALITY);
    settings.SetFormatSetting(quality);
    if (withMetadata) {
        PhotoCore::MetadataSettings metadata;
        metadata.SetMetadata(Proc::ImageMetadata::Create());
        metadata.GetMetadata()->SetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE, "Artist",
                                         "Benchmark");
        settings.SetMetadataSettings(metadata);
    }
    return settings;
}

Core::Property JpegProperties()
{
    Core::Property properties("codec");
    properties.SetChild(Conf::IFormatCodec::TAG_CODEC_ID, Conf::IFormatCodecVideo::CODEC_ID_MJPEG);
    return properties;
}

PhotoCore::PassThroughSettings Resolution300()
{
    PhotoCore::PassThroughSettings passThrough;
    passThrough.SetResolution(300.0);
    return passThrough;
}

void ManagerSave(benchmark::State& state, bool withMetadata)
{
    Core::PerformanceTimer timer;
    PhotoCore::CoreUtil::SaveThreadManager saver(&Factories(), timer, [](PhotoCore::ICoreEventHandler::SavedEvent) {});
    const PhotoCore::SettingsSave settings = JpegSettings(withMetadata, true);
    const PhotoCore::PassThroughSettings passThrough = Resolution300();
    const Core::Property properties = JpegProperties();
    for (auto _ : state) {
        const auto saved = saver.Save(Frame(), settings, passThrough, properties);
        benchmark::DoNotOptimize(saved.data.get());
        if (!saved.data)
            state.SkipWithError("no data");
    }
}

void OpenCvImencode(benchmark::State& state)
{
    const std::vector<int> parameters{cv::IMWRITE_JPEG_QUALITY, OPENCV_QUALITY};
    for (auto _ : state) {
        std::vector<uchar> bytes;
        cv::imencode(".jpg", Picture(), bytes, parameters);
        benchmark::DoNotOptimize(bytes.data());
    }
}

/// Only the asynchronous call is timed; the round then waits for its event
/// so that the next call finds the worker idle.
void ManagerSaveCallReturns(benchmark::State& state)
{
    std::mutex mutex;
    std::condition_variable done;
    bool saved = false;
    Core::PerformanceTimer timer;
    PhotoCore::CoreUtil::SaveThreadManager saver(&Factories(), timer, [&](PhotoCore::ICoreEventHandler::SavedEvent) {
        std::lock_guard<std::mutex> lock(mutex);
        saved = true;
        done.notify_all();
    });
    const PhotoCore::SettingsSave settings = JpegSettings(true, false);
    const PhotoCore::PassThroughSettings passThrough = Resolution300();
    const Core::Property properties = JpegProperties();
    for (auto _ : state) {
        saved = false;
        const auto start = std::chrono::steady_clock::now();
        saver.Save(Frame(), settings, passThrough, properties);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        std::unique_lock<std::mutex> lock(mutex);
        done.wait(lock, [&] { return saved; });
    }
}

} // namespace

int main(int argc, char** argv)
{
    Bench::RegisterRounds(
        "Jpeg/SaveWithThumbnailAndMetadata", [](benchmark::State& s) { ManagerSave(s, true); }, ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Jpeg/SavePlain", [](benchmark::State& s) { ManagerSave(s, false); }, ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds("Jpeg/OpenCvImencode", OpenCvImencode, ROUNDS)->UseRealTime();
    // Timed by hand: only its wall-clock ratio means anything.
    Bench::RegisterRounds("Jpeg/AsynchronousSaveCall", ManagerSaveCallReturns, ROUNDS)->UseManualTime();

    Bench::InitializeInTurns(argc, argv);
    Frame();
    Factories();
    Bench::RunWithRatios("OpenCvImencode", "cv::imencode of the same pixels");
    benchmark::Shutdown();
    return 0;
}
