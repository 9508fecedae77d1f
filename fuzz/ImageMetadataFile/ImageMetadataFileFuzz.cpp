// Image files come from anywhere, and their metadata is read before any
// picture is shown (the previews read the embedded thumbnail from it): any
// bytes must give metadata or fail with Proc::ProcException, never crash, and
// a thumbnail handed out must be as long as it says.
#include "MetadataKit/ImageMetadata.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/ProcException.h"
#include "TestSupport/Fuzz/FuzzFolder.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const std::string& ImageMetadataFilePath()
{
    static const Orvane::Testing::FuzzFolder folder("image-metadata-file", [](const Orvane::ioPath&) {});
    static const std::string path = (folder.Path() / Orvane::ioPath("input.jpg")).utf8string();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Orvane;
    const std::string& file = ImageMetadataFilePath();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        const boost::intrusive_ptr<Proc::IImageMetadata> metadata = Proc::ImageMetadata::Create(ioPath(file), nullptr);
        if (const boost::intrusive_ptr<const IBlob> thumbnail = metadata->GetThumbnail()) {
            // Every byte is read, so a short blob shows under the sanitizers.
            volatile uint8_t sum = 0;
            for (uint64_t i = 0; i < thumbnail->GetSize(); ++i)
                sum = sum + thumbnail->GetData()[i];
            if (thumbnail->GetSize() == 0 || thumbnail->GetSize() > size)
                std::abort();
        }
        metadata->GetProperties();
    } catch (const Proc::ProcException&) {
    }
    return 0;
}
