// The text form of image metadata comes back from session files, which a user
// can hand us: any bytes must end in a refused or a successful read, never in a
// crash or an allocation beyond the input's size, a refused read must leave the
// tags untouched, and a successful one must write back to the very same text.
#include "MetadataKit/ImageMetadata.h"
#include "ProcBridge/ProcException.h"
#include "XylIO/DataInputString.h"
#include "XylIO/DataOutputString.h"
#include "XylProperty/Property.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Orvane;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const boost::intrusive_ptr<Proc::IImageMetadata> metadata = Proc::ImageMetadata::Create();
    metadata->SetValue("Exif", "Image", "Artist", "before");
    std::string before;
    metadata->Save(*Core::DataOutputString::Create(&before));
    try {
        metadata->Load(*Core::DataInputString::Create(&text));
    } catch (const Proc::ProcException&) {
        std::string after;
        metadata->Save(*Core::DataOutputString::Create(&after));
        if (after != before)
            std::abort();
        return 0;
    }
    std::string again;
    metadata->Save(*Core::DataOutputString::Create(&again));
    if (again != text)
        std::abort();
    metadata->Clone()->GetProperties();
    return 0;
}
