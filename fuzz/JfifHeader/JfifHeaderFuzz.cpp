// Outside bytes as the start of a JPEG file: the JFIF density is looked for
// in a buffer of exactly their size, and written into a copy. Nothing may be
// read or written outside the bytes, and a write touches only the units and
// the two densities.
#include "Applications/PhotoCore/Helpers/FormatHelper.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "DataAids/BlobFF.h"
#include "GlimmoraOpenCVWrapper/JpegDensity.h"
#include "ProcBridge/IBlob.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<uint8_t[]> copy(new uint8_t[size > 0 ? size : 1]);
    if (size > 0)
        std::memcpy(copy.get(), data, size);
    const auto density = OpenCV::FindJfifDensity(copy.get(), size);
    if (density && density->unitsOffset + 5 > size)
        std::abort();

    const boost::intrusive_ptr<IBlob> blob = Proc::BlobFF::Create(data, size);
    PhotoCore::Helpers::FormatHelper::Create(Conf::IFormatCodecVideo::CODEC_ID_MJPEG, blob)->SetResolution(300, 300);
    for (size_t i = 0; i < size; ++i) {
        const bool field = density && i >= density->unitsOffset && i < density->unitsOffset + 5;
        if (blob->GetData()[i] != data[i] && !field)
            std::abort();
    }
    return 0;
}
