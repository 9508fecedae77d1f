// A media plug-in for the tests: a parser of ".fakeraw" files whose first two
// bytes are the picture's width and height. It hands the whole file out as one
// packet of the codec "fake_codec" and states a decoder preference.

#include "ProcFrameworkTestMediaPluginExport.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "MediaKinds/DataPacketFF.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IMediaInput.h"
#include "ProcBridge/IMediaPluginRegistrator.h"
#include "ProcBridge/IParser.h"
#include "ProcBridge/IParserCreator.h"
#include "ProcBridge/ParserException.h"
#include "XylProperty/Property.h"

#include <boost/throw_exception.hpp>

#include <vector>

using namespace Orvane;

namespace {

class FakeParser final : public Proc::IParser
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    explicit FakeParser(const boost::intrusive_ptr<Proc::IMediaInput>& input)
        : m_stream(Conf::IFormatCodecVideo::Create())
    {
        m_bytes.resize(static_cast<size_t>(input->GetSize()));
        input->Seek(0);
        if (m_bytes.size() < 2 || input->Read(m_bytes.data(), m_bytes.size()) != int64_t(m_bytes.size()))
            boost::throw_exception(Proc::ParserException()
                                   << TagDescription("Can't open file: unsupported file found"));
        m_stream->SetCodecID("fake_codec");
        m_stream->InitByPixelAspect(m_bytes[0], m_bytes[1], 1, 1);
    }

    int64_t GetDuration() const override { return 1000000; }
    int64_t GetTimeScale() const override { return 1000000; }
    uint64_t GetSourceSize() const override { return m_bytes.size(); }
    boost::intrusive_ptr<Conf::IFormatFile> GetFormatInfo() const override { return Conf::IFormatFile::Create(); }
    uint32_t GetStreamsCount() const override { return 1; }
    uint64_t GetFramesCount() const override { return 1; }
    boost::intrusive_ptr<Conf::IFormatCodec> GetStreamInfo(uint32_t index) const override
    {
        return index == 0 ? m_stream : nullptr;
    }
    uint32_t GetDefaultStreamIndex() const override { return 0; }
    Core::Property GetSourceProperty() const override { return Core::Property("Source"); }
    void Seek(uint32_t, int64_t time) override
    {
        if (time == 0)
            m_delivered = false;
    }
    boost::intrusive_ptr<Proc::IDataPacket> ReadDataPacket() override
    {
        if (m_delivered)
            return nullptr;
        m_delivered = true;
        AVPacketPtr packet = CreatePacket(static_cast<int64_t>(m_bytes.size()));
        std::copy(m_bytes.begin(), m_bytes.end(), packet->data);
        return Proc::DataPacketFF::Create(std::move(packet), MEDIA_TYPE_VIDEO, 0, 0, 1000000);
    }

private:
    ~FakeParser() override = default;
    RefCountImpl m_refCount;
    std::vector<uint8_t> m_bytes;
    boost::intrusive_ptr<Conf::IFormatCodecVideo> m_stream;
    bool m_delivered = false;
};

class FakeParserCreator final : public Proc::IParserCreator
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    FakeParserCreator() : IParserCreator("fakeraw", "FAKE_PARSER_IMPL") {}
    bool IsAvailable() const override { return true; }
    boost::intrusive_ptr<Proc::IParser> Create(const boost::intrusive_ptr<Proc::IMediaInput>& input,
                                               const Core::Property&,
                                               const boost::intrusive_ptr<Proc::ICoreTracker>&) const override
    {
        return boost::intrusive_ptr<Proc::IParser>(new FakeParser(input));
    }

private:
    ~FakeParserCreator() override = default;
    RefCountImpl m_refCount;
};

} // namespace

extern "C" PROCFRAMEWORKTESTMEDIAPLUGIN_EXPORT void Registrator(Proc::IMediaPluginRegistrator* registrator)
{
    registrator->RegisterCreator(boost::intrusive_ptr<Proc::IImplInfo>(new FakeParserCreator()));
    registrator->SetPreference("FAKE_DECODER_IMPL", 1, "fake_codec");
}
