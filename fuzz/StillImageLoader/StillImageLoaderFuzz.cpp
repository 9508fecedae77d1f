// Outside bytes as an image file: the still-image loader must give a frame or
// fail with PhotoUtil::ImageLoaderException, through every reader (the
// framework's stream reader, the RAW plug-ins, the OpenCV, Qt and LibRaw
// effect readers); no other exception, crash or leak.
//
// The first byte picks the file's extension, so that the RAW rule and the
// ordinary order are both taken; the rest is the file.
#include "ConfBridge/IFormatCodecVideo.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "PhotoUtil/ImageLoader/ImageLoader.h"
#include "PhotoUtil/Interfaces/Exceptions/ImageLoaderException.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IImageMetadata.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Fuzz/FuzzInitialize.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/PerformanceTimer.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace Orvane;

namespace {

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("StillImageLoaderFuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Folder(), ignored);
        });
        return path;
    }();
    return folder;
}

} // namespace

// LibRaw develops pictures on OpenMP worker threads, which LeakSanitizer's
// end-of-run check cannot stop; one worker is enough here. libgomp reads its
// settings when it is loaded, so the process starts over with them set.
extern "C" int OrvaneFuzzTargetInitialize(int* argc, char*** argv)
{
    if (!std::getenv("OMP_NUM_THREADS")) {
        ::setenv("OMP_NUM_THREADS", "1", 1);
        ::execv("/proc/self/exe", *argv);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Testing::ModuleCoreFactories* factories = new Testing::ModuleCoreFactories();
    if (!data || size == 0)
        return 0;

    static const char* const EXTENSIONS[] = {".jpg", ".png", ".tif", ".gif", ".bmp", ".dng", ".nef", ".CR2", ""};
    const std::string extension = EXTENSIONS[data[0] % (sizeof EXTENSIONS / sizeof *EXTENSIONS)];
    const std::filesystem::path file = Folder() / ("input" + extension);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }

    Core::PerformanceTimer timer;
    const PhotoUtil::ImageLoader loader(factories, timer, Proc::SettingsColorspaceConverter(PIX_FMT_BGRA, true));
    const auto metadata = Proc::IImageMetadata::Create();
    metadata->SetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
                       Proc::IImageMetadata::TAG_ORIENTATION, std::to_string(data[0] % 10));
    try {
        boost::intrusive_ptr<const Conf::IFormatCodecVideo> codec;
        const auto frame = loader.LoadFrame(nullptr, ioPath(file.string()), codec, metadata);
        if (!frame || frame->GetPixFmt() != PIX_FMT_BGRA)
            std::abort();
    } catch (const PhotoUtil::ImageLoaderException&) {
    }
    try {
        PhotoUtil::ImageLoader::GetFrameInfo(factories, ioPath(file.string()), metadata);
    } catch (const PhotoUtil::ImageLoaderException&) {
    }
    return 0;
}
