// Outside bytes opened as a still image: the framework's image parser reads
// the header (JPEG segments, PNG chunks, BMP, TIFF directories, WebP chunks,
// PNM text) and must either describe a non-empty picture or refuse the bytes
// with a ParserException, never read outside them.
#include "ConfBridge/IFormatCodecVideo.h"
#include "DataAids/BlobFF.h"
#include "MediaGateway/MediaRegistry.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IStreamRaw.h"
#include "ProcBridge/ParserException.h"

#include <cstdint>
#include <cstdlib>

using namespace Orvane;

namespace {

Proc::MediaRegistry& Registry()
{
    // A registry of the framework's own creators only: no plug-ins to load.
    static Proc::MediaRegistry* registry = [] {
        auto* created = new Proc::MediaRegistry();
        created->RegisterBuiltInCreators();
        return created;
    }();
    return *registry;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const boost::intrusive_ptr<const IBlob> blob = Proc::BlobFF::Create(data, size);
    boost::intrusive_ptr<Proc::IStreamRaw> stream;
    try {
        stream = Registry().OpenStream(blob, MEDIA_TYPE_VIDEO, nullptr);
    } catch (const Proc::ParserException&) {
        return 0;
    }
    const auto* format = dynamic_cast<const Conf::IFormatCodecVideo*>(stream->GetFormatCodecBase().get());
    if (!format || format->GetWidth() == 0 || format->GetHeight() == 0 || !format->ExistsCodecID())
        std::abort();
    const boost::intrusive_ptr<Proc::IDataPacket> packet = stream->ReadPacket();
    if (!packet || !packet->GetPacket() || packet->GetPacket()->size != static_cast<int>(size))
        std::abort();
    if (stream->ReadPacket())
        std::abort();
    return 0;
}
