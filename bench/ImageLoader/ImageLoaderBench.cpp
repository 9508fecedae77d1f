// Loading a 24-megapixel JPEG into a frame with the still-image loader,
// beside a plain decode of the same file by OpenCV and by libjpeg-turbo in
// the same run: the difference is the cost of the loader and the framework's
// stream (file reading, the frame, the reader's bookkeeping).
#include "CoreRegistry/RegistryCoreFactories.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "PhotoUtil/ImageLoader/ImageLoader.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IImageMetadata.h"
#include "XylProperty/PerformanceTimer.h"

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

using namespace Orvane;

namespace {

constexpr int WIDTH = 6000;
constexpr int HEIGHT = 4000;

// A photograph-like 24-megapixel JPEG (smooth gradients with texture), made
// once per run in the temporary folder.
const std::string& JpegPath()
{
    static const std::string path = [] {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "ImageLoaderBench-24mp.jpg";
        cv::Mat image(HEIGHT, WIDTH, CV_8UC3);
        for (int y = 0; y < HEIGHT; ++y)
        {
            cv::Vec3b* row = image.ptr<cv::Vec3b>(y);
            for (int x = 0; x < WIDTH; ++x)
                row[x] = cv::Vec3b(static_cast<uint8_t>(x * 255 / WIDTH), static_cast<uint8_t>(y * 255 / HEIGHT),
                                   static_cast<uint8_t>((x + y) % 256));
        }
        cv::Mat noise(HEIGHT, WIDTH, CV_8UC3);
        cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(12));
        cv::add(image, noise, image);
        cv::imwrite(file.string(), image, {cv::IMWRITE_JPEG_QUALITY, 92});
        return file.string();
    }();
    return path;
}

std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_ImageLoader(benchmark::State& state)
{
    const std::string& path = JpegPath();
    const Core::RegistryCoreFactories factories;
    Core::PerformanceTimer timer;
    const PhotoUtil::ImageLoader loader(&factories, timer, Proc::SettingsColorspaceConverter());
    for (auto _ : state)
    {
        boost::intrusive_ptr<const Conf::IFormatCodecVideo> codec;
        const boost::intrusive_ptr<Proc::IDataVideo> frame =
            loader.LoadFrame(nullptr, ioPath(path), codec, Proc::IImageMetadata::Create());
        benchmark::DoNotOptimize(frame.get());
    }
    state.SetLabel("24 MP JPEG to a frame");
}
BENCHMARK(BM_ImageLoader)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_OpenCvImread(benchmark::State& state)
{
    const std::string& path = JpegPath();
    for (auto _ : state)
    {
        const cv::Mat image = cv::imread(path, cv::IMREAD_COLOR);
        benchmark::DoNotOptimize(image.data);
    }
    state.SetLabel("cv::imread of the same file");
}
BENCHMARK(BM_OpenCvImread)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_TurboJpeg(benchmark::State& state)
{
    const std::string& path = JpegPath();
    tjhandle handle = tjInitDecompress();
    std::vector<unsigned char> pixels(static_cast<size_t>(WIDTH) * HEIGHT * 3);
    for (auto _ : state)
    {
        // Reading the file is part of the work, as it is for the others.
        std::vector<unsigned char> bytes = ReadBytes(path);
        if (tjDecompress2(handle, bytes.data(), static_cast<unsigned long>(bytes.size()), pixels.data(), WIDTH, 0,
                          HEIGHT, TJPF_BGR, 0) != 0)
            throw std::runtime_error(tjGetErrorStr2(handle));
        benchmark::DoNotOptimize(pixels.data());
    }
    tjDestroy(handle);
    state.SetLabel("tjDecompress2 of the same file");
}
BENCHMARK(BM_TurboJpeg)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
