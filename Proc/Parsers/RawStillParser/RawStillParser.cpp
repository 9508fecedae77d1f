#include "Proc/Parsers/RawStillParser/RawStillParser.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "MediaGateway/PictureSizeLimit.h"
#include "MediaKinds/DataPacketFF.h"
#include "ProcBridge/ErrorInfo.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IMediaInput.h"
#include "ProcBridge/ParserException.h"
#include "XylException/Exception.h"
#include "XylIO/DataInputFile.h"
#include "XylProperty/Property.h"
#include "XylProperty/RatioFromDouble.h"

#include <libraw.h>

#include <boost/throw_exception.hpp>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <locale>
#include <memory>
#include <string>
#include <utility>
#include <system_error>

namespace Orvane::Proc {

namespace {

std::string ToLower(const std::string& text)
{
    const std::locale locale;
    std::string lower = text;
    for (char& c : lower)
        c = std::tolower(c, locale);
    return lower;
}

// The extension without its dot, lower case; empty for a path without one.
std::string ShortExtension(const ioPath& path)
{
    const std::string extension = path.extension();
    return extension.empty() ? std::string() : ToLower(extension.substr(1));
}

// The C library's text of a local time, line feed included. Parsers run on
// several threads, so the re-entrant forms are used; a time the C library
// cannot express gives an empty text.
std::string CreationTimeText(time_t timestamp)
{
    struct tm local = {};
    if (!localtime_r(&timestamp, &local))
        return std::string();
    char text[64] = {};
    if (!asctime_r(&local, text))
        return std::string();
    return text;
}

} // namespace

RawStillParser::RawStillParser(const boost::intrusive_ptr<ICoreTracker>& tracker) : m_tracker(tracker)
{
}

RawStillParser::~RawStillParser() = default;

void RawStillParser::FailOpen(const std::string& report, const std::string& detail, const std::string& description,
                              int systemErrorCode, bool unsupported) const
{
    if (m_tracker)
        m_tracker->Report(ICoreTracker::CORE_EXCEPTION_FILE_OPEN, report, detail);
    ParserException failure;
    failure << TagDescription(description) << TagFilename(m_path.utf8string()) << TagCallStack(GetCallStack());
    if (unsupported)
        failure << TagTranscodingErrorCode(TRANSCODING_ERROR_UNSUPPORTED_FILE);
    else
        failure << TagSystemErrorCode(systemErrorCode);
    BOOST_THROW_EXCEPTION(failure);
}

void RawStillParser::FailSize(uint64_t width, uint64_t height) const
{
    const std::string description = PictureSizeLimit::Describe(width, height);
    if (m_tracker)
        m_tracker->Report(ICoreTracker::CORE_EXCEPTION_FILE_OPEN, description, "RawStillParser");
    BOOST_THROW_EXCEPTION(ParserException() << TagDescription(description) << TagFilename(m_path.utf8string())
                                            << TagPixelLimit(PictureSizeLimit::GetMaxPixels())
                                            << TagCallStack(GetCallStack()));
}

void RawStillParser::Open(const boost::intrusive_ptr<IMediaInput>& input)
{
    m_path = input->GetPath();
    m_input = Core::DataInputFile::Create(m_path);
    const std::string extension = ToLower(m_path.extension());

    // A large object; it lives only while the file is being described.
    const auto processor = std::make_unique<LibRaw>(0);
    const int opened = processor->open_file(m_path.utf8string().c_str(), MAX_FILE_SIZE);
    // LibRaw cannot even read its identification header from a shorter file
    // and answers an I/O error: such a file is simply not a RAW file.
    const bool tooShort = opened == LIBRAW_IO_ERROR && m_input->GetSize() < IDENTIFICATION_SIZE;
    if (opened == LIBRAW_FILE_UNSUPPORTED || tooShort)
        FailOpen("Can't open file: unsupported file extension " + extension + " found", "RawStillParser",
                 "Can't open file: unsupported file found", opened, true);
    if (opened != LIBRAW_SUCCESS)
        FailOpen("Error opening file (open_file)", std::to_string(opened), "Error opening file (open_file)", opened,
                 false);
    // Opening read the description only: a file declaring an enormous sensor
    // is refused before unpacking allocates it.
    const libraw_image_sizes_t& declared = processor->imgdata.sizes;
    for (const auto& [width, height] : {std::make_pair(declared.raw_width, declared.raw_height),
                                        std::make_pair(declared.width, declared.height)})
        if (!PictureSizeLimit::Allows(width, height))
            FailSize(width, height);
    if (const int unpacked = processor->unpack(); unpacked != LIBRAW_SUCCESS)
        FailOpen("Error opening file (unpack)", extension, "Error opening file (unpack)", unpacked, false);
    if (const int adjusted = processor->adjust_sizes_info_only(); adjusted != LIBRAW_SUCCESS)
        FailOpen("Error opening file (adjust_sizes_info_only)", extension,
                 "Error opening file (adjust_sizes_info_only)", adjusted, false);

    const std::string shortExtension = ShortExtension(m_path);
    const libraw_image_sizes_t& sizes = processor->imgdata.sizes;
    const double aspect = sizes.pixel_aspect > 0.00001 ? sizes.pixel_aspect : 1.0;
    const Core::Rational ratio = Core::RatioFromDoubleApprox(aspect, 1000);

    boost::intrusive_ptr<Conf::IFormatCodecVideo> stream = Conf::IFormatCodecVideo::Create();
    stream->SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
    stream->SetContainerName(shortExtension);
    stream->SetGlobalHeader(false);
    stream->SetBitrateMode(Conf::IFormatCodec::TAG_BITRATE_MODE_CBR);
    stream->SetBitrate(static_cast<int64_t>(GetSourceSize()));
    stream->SetFrameRate(boost::rational<int64_t>(1, 1));
    stream->SetImageFlag(true);
    stream->SetMainStream(true);
    stream->SetDefaultStream(true);
    stream->InitByPixelAspect(sizes.iwidth, sizes.iheight, static_cast<uint32_t>(ratio.numerator()),
                              static_cast<uint32_t>(ratio.denominator()));
    stream->SetOriginalDuration(GetDuration());
    m_streamInfo = stream;

    const libraw_imgother_t& other = processor->imgdata.other;
    boost::intrusive_ptr<Conf::IFormatFile> format = Conf::IFormatFile::Create();
    format->SetFormatName(shortExtension);
    format->SetTitle(std::string());
    format->SetArtist(std::string(other.artist, strnlen(other.artist, sizeof(other.artist))));
    format->SetAlbum(std::string());
    format->SetAlbum_Artist(std::string());
    format->SetComment(std::string(other.desc, strnlen(other.desc, sizeof(other.desc))));
    format->SetComposer(std::string());
    format->SetCopyright(std::string());
    format->SetCreationTime(CreationTimeText(other.timestamp));
    format->SetDate(std::string());
    format->SetDisc(std::string());
    format->SetEncoder(std::string());
    format->SetEncoded_by(std::string());
    format->SetEncryption(std::string());
    format->SetGenre(std::string());
    format->SetPerformer(std::string());
    format->SetPublisher(std::string());
    format->SetTrack(std::string());
    format->SetServiceName(std::string());
    format->SetServiceProvider(std::string());
    format->SetVariantBitrate(std::string());
    format->SetFilename(m_path.utf8string());
    format->SetFileExtension(shortExtension);
    format->SetFileSize(GetSourceSize());
    format->SetOrvaneSpecificMetadata(std::string());
    m_formatInfo = format;
}

int64_t RawStillParser::GetDuration() const
{
    return DURATION;
}

int64_t RawStillParser::GetTimeScale() const
{
    return 1000000;
}

uint64_t RawStillParser::GetSourceSize() const
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_path.native(), error);
    if (!error)
        return size;
    // The file went away after it was opened: the open input still knows.
    return m_input ? m_input->GetSize() : 0;
}

boost::intrusive_ptr<Conf::IFormatFile> RawStillParser::GetFormatInfo() const
{
    return m_formatInfo;
}

uint32_t RawStillParser::GetStreamsCount() const
{
    return 1;
}

uint64_t RawStillParser::GetFramesCount() const
{
    return 1;
}

boost::intrusive_ptr<Conf::IFormatCodec> RawStillParser::GetStreamInfo(uint32_t) const
{
    return m_streamInfo;
}

uint32_t RawStillParser::GetDefaultStreamIndex() const
{
    return 0;
}

Core::Property RawStillParser::GetSourceProperty() const
{
    Core::Property source("Source");
    source.SetValue(m_path.utf8string());
    return source;
}

void RawStillParser::Seek(uint32_t, int64_t time)
{
    if (time != 0)
        BOOST_THROW_EXCEPTION(ParserException()
                              << TagDescription("Seek error: seeking over image sources is not implemented")
                              << TagFilename(m_path.utf8string()) << TagCallStack(GetCallStack()));
    m_packetDelivered = false;
}

boost::intrusive_ptr<IDataPacket> RawStillParser::ReadDataPacket()
{
    if (m_packetDelivered)
        return {};
    return DataPacketFF::Create(ReadPacket(), MEDIA_TYPE_VIDEO, 0, 0, DURATION);
}

AVPacketPtr RawStillParser::ReadPacket()
{
    const uint64_t size = m_input->GetSize();
    // The whole file goes into memory at once: refuse what LibRaw itself
    // would not buffer rather than exhaust memory on a huge file.
    if (size > static_cast<uint64_t>(MAX_FILE_SIZE))
        BOOST_THROW_EXCEPTION(ParserException()
                              << TagDescription("Error reading file: the file is larger than "
                                                + std::to_string(MAX_FILE_SIZE) + " bytes")
                              << TagFilename(m_path.utf8string()) << TagCallStack(GetCallStack()));
    AVPacketPtr packet = CreatePacket(static_cast<int64_t>(size));
    m_input->Seek(0);
    uint64_t done = 0;
    while (done < size)
    {
        const int64_t read = m_input->Read(packet->data + done, size - done);
        if (read <= 0)
            break;
        done += static_cast<uint64_t>(read);
    }
    if (done < size)
        BOOST_THROW_EXCEPTION(ParserException() << TagDescription("Error reading file")
                                                << TagFilename(m_path.utf8string()) << TagCallStack(GetCallStack()));
    m_packetDelivered = true;
    return packet;
}

} // namespace Orvane::Proc
