#include "Platform/Processing/src/MediaGateway/StillImageParser.h"

#include "ConfBridge/ImplNames.h"
#include "Platform/Processing/src/MediaGateway/StillImageFilePacket.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/ParserException.h"
#include "XylProperty/Property.h"

#include <boost/throw_exception.hpp>

namespace Orvane::Proc {

namespace {

constexpr int64_t STILL_DURATION = TIME_SCALE;

[[noreturn]] void ThrowParserError(const std::string& text, const ioPath& path)
{
    ParserException error;
    error << TagDescription(text);
    if (!path.empty())
        error << TagFilename(path.utf8string());
    boost::throw_exception(error << TagCallStack(GetCallStack()));
}

} // namespace

boost::intrusive_ptr<IParser> StillImageParser::Open(const boost::intrusive_ptr<IMediaInput>& input,
                                                     const boost::intrusive_ptr<ICoreTracker>& tracker)
{
    const std::optional<ImageHeader> header = ImageHeader::Read(*input);
    if (!header) {
        if (tracker)
            tracker->Report(ICoreTracker::CORE_EXCEPTION_FILE_OPEN, "Can't open file: unsupported file found",
                            "StillImageParser");
        ParserException error;
        error << TagDescription("Can't open file: unsupported file found")
              << TagTranscodingErrorCode(TRANSCODING_ERROR_UNSUPPORTED_FILE);
        if (!input->GetPath().empty())
            error << TagFilename(input->GetPath().utf8string());
        boost::throw_exception(error << TagCallStack(GetCallStack()));
    }
    return boost::intrusive_ptr<IParser>(new StillImageParser(input, *header));
}

StillImageParser::StillImageParser(const boost::intrusive_ptr<IMediaInput>& input, const ImageHeader& header)
    : m_input(input), m_stream(Conf::IFormatCodecVideo::Create()), m_format(Conf::IFormatFile::Create())
{
    m_stream->SetCodecID(header.codecId);
    m_stream->SetContainerName(header.containerName);
    m_stream->SetBitrate(static_cast<int64_t>(input->GetSize()));
    m_stream->SetFrameRate(boost::rational<int64_t>(1, 1));
    m_stream->SetImageFlag(true);
    m_stream->SetMainStream(true);
    m_stream->SetDefaultStream(true);
    m_stream->InitByPixelAspect(header.width, header.height, 1, 1);
    m_stream->SetPixelFormat(header.pixelFormat);
    m_stream->SetOriginalDuration(STILL_DURATION);
    if (header.dpiX > 0 && header.dpiY > 0) {
        Core::Property parameters = m_stream->GetParameters();
        parameters.SetChild(Conf::IFormatCodecVideo::TAG_DPI_X, header.dpiX);
        parameters.SetChild(Conf::IFormatCodecVideo::TAG_DPI_Y, header.dpiY);
        m_stream->SetParameters(parameters);
    }
    m_format->SetFormatName(header.containerName);
    m_format->SetFileSize(input->GetSize());
    if (!input->GetPath().empty()) {
        m_format->SetFilename(input->GetPath().utf8string());
        const std::string extension = input->GetPath().extension();
        m_format->SetFileExtension(extension.empty() ? std::string() : extension.substr(1));
    }
}

StillImageParser::~StillImageParser() = default;

int64_t StillImageParser::GetDuration() const
{
    return STILL_DURATION;
}

int64_t StillImageParser::GetTimeScale() const
{
    return TIME_SCALE;
}

uint64_t StillImageParser::GetSourceSize() const
{
    return m_input->GetSize();
}

boost::intrusive_ptr<Conf::IFormatFile> StillImageParser::GetFormatInfo() const
{
    return m_format;
}

uint32_t StillImageParser::GetStreamsCount() const
{
    return 1;
}

uint64_t StillImageParser::GetFramesCount() const
{
    return 1;
}

boost::intrusive_ptr<Conf::IFormatCodec> StillImageParser::GetStreamInfo(uint32_t index) const
{
    return index == 0 ? m_stream : nullptr;
}

uint32_t StillImageParser::GetDefaultStreamIndex() const
{
    return 0;
}

Core::Property StillImageParser::GetSourceProperty() const
{
    Core::Property source("Source");
    source.SetValue(m_input->GetPath().utf8string());
    return source;
}

void StillImageParser::Seek(uint32_t, int64_t time)
{
    if (time != 0)
        ThrowParserError("Seek error: seeking over image sources is not implemented", m_input->GetPath());
    m_delivered = false;
}

boost::intrusive_ptr<IDataPacket> StillImageParser::ReadDataPacket()
{
    if (m_delivered)
        return nullptr;
    if (m_input->GetSize() > MAX_PACKET_SIZE)
        ThrowParserError("Error reading file: file too large", m_input->GetPath());
    m_delivered = true;
    return boost::intrusive_ptr<IDataPacket>(new StillImageFilePacket(m_input, 0, STILL_DURATION));
}

} // namespace Orvane::Proc
