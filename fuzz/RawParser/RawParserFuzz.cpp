// Outside bytes as a camera-RAW file: the RAW container parser plug-in must
// open it and hand it out as its packet, or fail with Proc::ParserException;
// a file it opens goes on to the RAW decoder plug-in, which must give one
// frame or fail with the foundation's Exception. No other exception, crash or
// leak.
#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "ProcBridge/DecoderException.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IDecoderCreator.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IParser.h"
#include "ProcBridge/IParserCreator.h"
#include "ProcBridge/IStreamVideo.h"
#include "ProcBridge/ParserException.h"
#include "TestSupport/Framework/FakePacketStream.h"
#include "TestSupport/Framework/FileMediaInput.h"
#include "TestSupport/Framework/PluginModule.h"
#include "TestSupport/Framework/RecordingMediaRegistrator.h"
#include "TestSupport/Fuzz/FuzzInitialize.h"
#include "XylException/Exception.h"
#include "XylProperty/Property.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace Orvane;

namespace {

const std::filesystem::path& FilePath()
{
    static const std::filesystem::path path = [] {
        std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("RawParserFuzz-" + std::to_string(::getpid()) + ".dng");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove(FilePath(), ignored);
        });
        return file;
    }();
    return path;
}

struct Plugins
{
    boost::intrusive_ptr<Proc::IParserCreator> parser;
    boost::intrusive_ptr<Proc::IDecoderCreator> decoder;
};

const Plugins& LoadPlugins()
{
    static const Plugins plugins = [] {
        Testing::RecordingMediaRegistrator parsers;
        Testing::LoadMediaPluginRegistrator("RawStillParser")(&parsers);
        Testing::RecordingMediaRegistrator decoders;
        Testing::LoadMediaPluginRegistrator("RawStillDecoder")(&decoders);
        Plugins loaded;
        for (const auto& call : parsers.calls)
            if (call.creator && call.creator->GetId() == "dng")
                loaded.parser = dynamic_cast<Proc::IParserCreator*>(call.creator.get());
        loaded.decoder = dynamic_cast<Proc::IDecoderCreator*>(decoders.calls.at(0).creator.get());
        return loaded;
    }();
    return plugins;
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
    const Plugins& plugins = LoadPlugins();
    {
        std::ofstream file(FilePath(), std::ios::binary | std::ios::trunc);
        if (data)
            file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    boost::intrusive_ptr<Proc::IDataPacket> packet;
    boost::intrusive_ptr<Conf::IFormatCodec> stream;
    try {
        const auto parser =
            plugins.parser->Create(Testing::FileMediaInput::Create(ioPath(FilePath().string())), Core::Property(), {});
        stream = parser->GetStreamInfo(0);
        parser->GetFormatInfo();
        packet = parser->ReadDataPacket();
        if (!packet || parser->ReadDataPacket())
            std::abort();
        parser->Seek(0, 0);
    } catch (const Proc::ParserException&) {
        return 0;
    }

    boost::intrusive_ptr<Testing::FakePacketStream> packets(new Testing::FakePacketStream);
    packets->format = stream;
    packets->packets.push_back(packet);
    try {
        const auto decoded = plugins.decoder->Create(packets, {});
        const auto frames = dynamic_cast<Proc::IStreamVideo*>(decoded.get());
        if (!frames)
            std::abort();
        frames->ReadVideo();
        frames->GetFormatCodec();
    } catch (const Exception&) {
    }
    return 0;
}
