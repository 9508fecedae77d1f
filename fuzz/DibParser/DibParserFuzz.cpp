// Outside bytes as a clipboard bitmap block through DibParser::Parse. The
// first byte picks the entry kind (CF_DIB or CF_DIBV5); the rest, copied into
// a buffer of exactly its size, is the block. Nothing may be read outside it,
// and a frame that comes back has the size and rows the header names.
#include "PhotoUtil/QtImageUtil/Clipboard/DibParser.h"

#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IFactoryDataVideo.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const PhotoUtil::DibParser::Kind kind =
        (data[0] & 1) ? PhotoUtil::DibParser::Kind::DibV5 : PhotoUtil::DibParser::Kind::Dib;
    const size_t blockSize = size - 1;
    std::unique_ptr<uint8_t[]> block(new uint8_t[blockSize > 0 ? blockSize : 1]);
    if (blockSize > 0)
        std::memcpy(block.get(), data + 1, blockSize);

    const auto frame = PhotoUtil::DibParser::Parse(block.get(), blockSize, kind, *Proc::DataVideoFF::GetFactory());
    if (!frame)
        return 0;
    // The header's size fits in the block: width x height pixels of at least
    // one byte each.
    const Conf::FrameInfo info = frame->GetFrameInfo();
    if (info.width == 0 || info.height == 0
        || static_cast<uint64_t>(info.width) * info.height > static_cast<uint64_t>(blockSize))
        std::abort();
    return 0;
}
