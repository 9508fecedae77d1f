// Outside bytes as a BMP file whose print resolution is read on opening, and
// as encoded bytes whose resolution is written on saving. Neither may read or
// write outside the bytes, throw, or leak; a refused file reads as no
// resolution.
#include "Applications/PhotoCore/Helpers/FormatHelper.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "DataAids/BlobFF.h"
#include "ProcBridge/IBlob.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace Orvane;
using PhotoCore::Helpers::FormatHelper;

namespace {

const std::filesystem::path& FilePath()
{
    static const std::filesystem::path path = [] {
        std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("BmpHeaderFuzz-" + std::to_string(::getpid()) + ".bmp");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove(FilePath(), ignored);
        });
        return file;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        std::ofstream file(FilePath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto fromFile = FormatHelper::Create(Conf::IFormatCodecVideo::CODEC_ID_BMP, ioPath(FilePath()));
    const FormatHelper::Resolution resolution = fromFile->GetResolution();
    // Pixels per metre of any 32-bit value convert without wrapping around.
    if (resolution.first < 0 || resolution.second < 0)
        std::abort();

    const boost::intrusive_ptr<IBlob> blob = Proc::BlobFF::Create(data, size);
    const auto fromBlob = FormatHelper::Create(Conf::IFormatCodecVideo::CODEC_ID_BMP, blob);
    fromBlob->SetResolution(300, 300);
    // Only the two resolution fields may change.
    if (blob->GetSize() != size)
        std::abort();
    for (size_t i = 0; i < size; ++i) {
        if (blob->GetData()[i] != data[i] && (i < 38 || i >= 46))
            std::abort();
    }
    return 0;
}
