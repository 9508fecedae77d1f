// Loading a 24-megapixel JPEG and a 24-megapixel PNG into a frame with the
// still-image loader, as decoded and converted to BGRA as the editor asks,
// beside plain decodes of the same files in the same run: cv::imread, and
// libjpeg-turbo's own call for the JPEG. The difference is the cost of the
// loader and the framework's stream (file reading, the frame, the reader's
// bookkeeping, the conversion).
//
// Every contender does the whole work each round: it reads the file and
// decodes into a picture it allocates anew, as a caller that keeps the
// picture must. Each round is one load; the program reports the minimum and
// the median of the rounds and, at the end, their ratios to cv::imread of the
// same file, all from this one run. Rounds of the contenders are interleaved
// so that a change in the machine's load touches all of them alike.
#include "CoreRegistry/RegistryCoreFactories.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "PhotoUtil/ImageLoader/ImageLoader.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IImageMetadata.h"
#include "XylProperty/PerformanceTimer.h"
#include "bench/Support/PhotoPicture.h"
#include "bench/Support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Orvane;

namespace {

constexpr int WIDTH = 6000;
constexpr int HEIGHT = 4000;
constexpr int ROUNDS = 15;

/// The file of the picture in the given format, in the temporary folder; made
/// by the first run that needs it.
const std::string& File(const std::string& extension)
{
    static std::map<std::string, std::string> files;
    std::string& path = files[extension];
    if (path.empty()) {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("ImageLoaderBench-24mp" + extension);
        path = file.string();
        if (std::filesystem::exists(file))
            return path;
        std::vector<int> parameters;
        if (extension == ".jpg")
            parameters = {cv::IMWRITE_JPEG_QUALITY, 92};
        // Written under another name first, so that an interrupted run leaves
        // no partial file behind for the next.
        const std::string partial = path + ".partial" + extension;
        if (!cv::imwrite(partial, Bench::PhotoPicture(WIDTH, HEIGHT), parameters))
            throw std::runtime_error("Cannot write " + partial);
        std::filesystem::rename(partial, file);
    }
    return path;
}

/// The whole file in one read of its known size, as a plain caller reads it:
/// copying byte by byte would charge the library call for the copy.
std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<unsigned char> bytes(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("Cannot read " + path);
    return bytes;
}

const Core::RegistryCoreFactories& Factories()
{
    static const Core::RegistryCoreFactories factories;
    return factories;
}

void Loader(benchmark::State& state, const std::string& extension, const Proc::SettingsColorspaceConverter& converter)
{
    const std::string& path = File(extension);
    Core::PerformanceTimer timer;
    const PhotoUtil::ImageLoader loader(&Factories(), timer, converter);
    for (auto _ : state) {
        boost::intrusive_ptr<const Conf::IFormatCodecVideo> codec;
        const boost::intrusive_ptr<Proc::IDataVideo> frame =
            loader.LoadFrame(nullptr, ioPath(path), codec, Proc::IImageMetadata::Create());
        benchmark::DoNotOptimize(frame.get());
    }
}

void OpenCvImread(benchmark::State& state, const std::string& extension)
{
    const std::string& path = File(extension);
    for (auto _ : state) {
        const cv::Mat image = cv::imread(path, cv::IMREAD_COLOR);
        benchmark::DoNotOptimize(image.data);
    }
}

void TurboJpeg(benchmark::State& state)
{
    const std::string& path = File(".jpg");
    tjhandle handle = tjInitDecompress();
    for (auto _ : state) {
        const std::vector<unsigned char> bytes = ReadBytes(path);
        // Not initialised, as cv::Mat and the loader's frames are not.
        const std::unique_ptr<unsigned char[]> pixels(new unsigned char[static_cast<size_t>(WIDTH) * HEIGHT * 3]);
        if (tjDecompress2(handle, bytes.data(), static_cast<unsigned long>(bytes.size()), pixels.get(), WIDTH, 0,
                          HEIGHT, TJPF_BGR, 0)
            != 0)
            throw std::runtime_error(tjGetErrorStr2(handle));
        benchmark::DoNotOptimize(pixels.get());
    }
    tjDestroy(handle);
}

void Register(const std::string& name, std::function<void(benchmark::State&)> body)
{
    Bench::RegisterRounds(name, std::move(body), ROUNDS)->UseRealTime();
}

} // namespace

int main(int argc, char** argv)
{
    const Proc::SettingsColorspaceConverter asDecoded;
    const Proc::SettingsColorspaceConverter toBgra(PIX_FMT_BGRA, true);
    for (const auto& [file, extension] : {std::make_pair("Jpeg", ".jpg"), std::make_pair("Png", ".png")}) {
        const std::string ext = extension;
        Register(std::string(file) + "/Loader", [=](benchmark::State& s) { Loader(s, ext, asDecoded); });
        Register(std::string(file) + "/LoaderToBgra", [=](benchmark::State& s) { Loader(s, ext, toBgra); });
        Register(std::string(file) + "/OpenCvImread", [=](benchmark::State& s) { OpenCvImread(s, ext); });
    }
    Register("Jpeg/TurboJpeg", TurboJpeg);

    // Interleaved rounds unless the command line says otherwise.
    Bench::InitializeInTurns(argc, argv);
    // The files are made before the first round, not inside it.
    File(".jpg");
    File(".png");
    Bench::RunWithRatios("OpenCvImread", "cv::imread of the same file");
    benchmark::Shutdown();
    return 0;
}
