#include "DataAids/IEncodingStream.h"

#include "DataAids/BlobFF.h"
#include "DataAids/IDataBlob.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "MediaKinds/MediaType.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/ICodecFactory.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/IStreamVideo.h"
#include "ProcBridge/ProcException.h"
#include "XylException/Exception.h"
#include "XylException/NotEnoughResource.h"
#include "XylProperty/Property.h"

#include <boost/throw_exception.hpp>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <new>
#include <vector>

namespace Orvane::Proc {

namespace {

[[noreturn]] void ThrowEncoding(const std::string& message)
{
    boost::throw_exception(ProcException() << TagDescription(message) << TagCallStack(GetCallStack()));
}

// Memory may come free again once another save or operation ends, so a
// caller that can wait is told to retry rather than that the encoding failed.
[[noreturn]] void ThrowShortOfMemory(const std::string& codecId)
{
    boost::throw_exception(Core::NotEnoughResource()
                           << TagDescription("Not enough memory to encode a frame as " + codecId)
                           << TagCallStack(GetCallStack()));
}

/// How one codec is written: OpenCV's file extension and the pixel formats
/// it takes, in order of preference.
struct EncoderEntry
{
    std::string extension;
    std::vector<PixFmt> formats;
    bool jpegQuality = false;
};

bool FindEncoder(const std::string& codecId, EncoderEntry& encoder)
{
    const std::vector<PixFmt> withAlpha{PIX_FMT_BGR24, PIX_FMT_BGRA, PIX_FMT_GRAY8};
    const std::vector<PixFmt> opaque{PIX_FMT_BGR24, PIX_FMT_GRAY8};
    const std::vector<PixFmt> grey{PIX_FMT_GRAY8};
    if (codecId == Conf::IFormatCodecVideo::CODEC_ID_MJPEG)
        encoder = EncoderEntry{".jpg", opaque, true};
    else if (codecId == Conf::IFormatCodecVideo::CODEC_ID_PNG)
        encoder = EncoderEntry{".png", withAlpha};
    else if (codecId == Conf::IFormatCodecVideo::CODEC_ID_BMP)
        encoder = EncoderEntry{".bmp", withAlpha};
    else if (codecId == Conf::IFormatCodecVideo::CODEC_ID_TIFF)
        encoder = EncoderEntry{".tiff", withAlpha};
    else if (codecId == Conf::IFormatCodecVideo::CODEC_ID_PPM)
        encoder = EncoderEntry{".ppm", {PIX_FMT_BGR24}};
    else if (codecId == Conf::IFormatCodecVideo::CODEC_ID_PGM)
        encoder = EncoderEntry{".pgm", grey};
    else if (codecId == Conf::IFormatCodecVideo::CODEC_ID_PBM)
        encoder = EncoderEntry{".pbm", grey};
    else if (codecId == Conf::IFormatCodecVideo::CODEC_ID_WEBP)
        encoder = EncoderEntry{".webp", withAlpha};
    else
        return false;
    return cv::haveImageWriter(encoder.extension);
}

/// The framework's quality (1 best to 31 worst) as OpenCV's JPEG quality
/// (100 best).
int JpegQuality(int64_t quality)
{
    const int64_t clamped = std::clamp<int64_t>(quality, 1, 31);
    return static_cast<int>(100 - (clamped - 1) * 100 / 30);
}

class DataBlob final : public IDataBlob
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    DataBlob(boost::intrusive_ptr<IBlob> blob, int64_t time, int64_t duration)
        : m_blob(std::move(blob)), m_time(time), m_duration(duration)
    {
    }

    boost::intrusive_ptr<IBlob> GetBlob() const override { return m_blob; }
    MediaType GetMediaType() const override { return MEDIA_TYPE_VIDEO; }
    int64_t GetTime() const override { return m_time; }
    void SetTime(int64_t time) override { m_time = time; }
    int64_t GetDuration() const override { return m_duration; }
    void SetDuration(int64_t duration) override { m_duration = duration; }

private:
    ~DataBlob() override = default;

    RefCountImpl m_refCount;
    const boost::intrusive_ptr<IBlob> m_blob;
    int64_t m_time;
    int64_t m_duration;
};

/// Encodes each frame of its input into one file's bytes.
class EncodingStream final : public IEncodingStream
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    EncodingStream(boost::intrusive_ptr<IStreamVideo> input, std::string codecId, EncoderEntry encoder, int64_t quality)
        : m_input(std::move(input)), m_codecId(std::move(codecId)), m_encoder(std::move(encoder)), m_quality(quality)
    {
    }

    boost::intrusive_ptr<IDataBlob> ReadData() override
    {
        const boost::intrusive_ptr<IDataVideo> frame = m_input->ReadVideo();
        if (!frame)
            return nullptr;
        std::vector<uchar> bytes;
        try {
            bytes = Encode(frame);
        } catch (const std::bad_alloc&) {
            ThrowShortOfMemory(m_codecId);
        }
        return boost::intrusive_ptr<IDataBlob>(
            new DataBlob(BlobFF::Create(bytes.data(), bytes.size()), frame->GetTime(), frame->GetDuration()));
    }

    void Prepare() override { m_input->Prepare(); }
    Core::Property GetProperties() const override { return m_input->GetProperties(); }
    int64_t GetDuration() const override { return m_input->GetDuration(); }
    int64_t GetPosition() override { return m_input->GetPosition(); }
    boost::intrusive_ptr<IData> Read() override { return ReadData(); }
    void Seek(int64_t position, boost::intrusive_ptr<IStream> requester) override
    {
        m_input->Seek(position, requester);
    }
    int64_t GetSeekPosition() const override { return m_input->GetSeekPosition(); }
    bool CheckSeek() override { return m_input->CheckSeek(); }
    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodecBase() const override
    {
        boost::intrusive_ptr<Conf::IFormatCodecVideo> format = m_input->GetFormatCodec();
        if (!format)
            format = Conf::IFormatCodecVideo::Create();
        format->SetCodecID(m_codecId);
        return format;
    }
    Core::Property GetStatistic() const override { return m_input->GetStatistic(); }
    void Stop() override { m_input->Stop(); }
    bool IsStopped() const override { return m_input->IsStopped(); }
    void Reset() override { m_input->Reset(); }
    void Accept(IStreamVisitor& visitor) override { m_input->Accept(visitor); }

private:
    ~EncodingStream() override = default;

    std::vector<uchar> Encode(boost::intrusive_ptr<IDataVideo> frame) const
    {
        if (std::find(m_encoder.formats.begin(), m_encoder.formats.end(), frame->GetPixFmt())
            == m_encoder.formats.end()) {
            boost::intrusive_ptr<IOneInputEffectVideo> converter =
                Core::CoreRegistry::Instance().GetEffectFactory()->CreateOneInputEffect(
                    SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT);
            converter->SetSettings(SettingsColorspaceConverter(m_encoder.formats, true));
            converter->Process(frame);
        }
        const Details::PlaneTemplate<1> plane = static_cast<const IDataVideo&>(*frame).GetPlane(0);
        const Conf::FrameInfo info = frame->GetFrameInfo();
        const int channels = frame->GetPixFmt() == PIX_FMT_GRAY8 ? 1 : frame->GetPixFmt() == PIX_FMT_BGR24 ? 3 : 4;
        const cv::Mat pixels(static_cast<int>(info.height), static_cast<int>(info.width), CV_8UC(channels),
                             const_cast<uint8_t*>(plane.GetData()), static_cast<size_t>(plane.GetPitch()));
        std::vector<int> parameters;
        if (m_encoder.jpegQuality && m_quality > 0)
            parameters = {cv::IMWRITE_JPEG_QUALITY, JpegQuality(m_quality)};
        std::vector<uchar> bytes;
        bool encoded = false;
        try {
            encoded = cv::imencode(m_encoder.extension, pixels, bytes, parameters);
        } catch (const cv::Exception& e) {
            if (e.code == cv::Error::StsNoMem)
                ThrowShortOfMemory(m_codecId);
            ThrowEncoding("Cannot encode a frame as " + m_codecId + ": " + e.what());
        }
        if (!encoded || bytes.empty())
            ThrowEncoding("Cannot encode a frame as " + m_codecId);
        return bytes;
    }

    RefCountImpl m_refCount;
    const boost::intrusive_ptr<IStreamVideo> m_input;
    const std::string m_codecId;
    const EncoderEntry m_encoder;
    const int64_t m_quality;
};

} // namespace

IEncodingStream::~IEncodingStream() = default;

boost::intrusive_ptr<IEncodingStream> CreateEncodingStream(const boost::intrusive_ptr<ICodecFactory>& codecFactory,
                                                           const boost::intrusive_ptr<IStreamVideo>& input,
                                                           const Core::Property& format)
{
    if (!codecFactory || !input)
        ThrowEncoding("An encoding stream needs a codec factory and an input");
    const std::string codecId = format.ChildExists(Conf::IFormatCodec::TAG_CODEC_ID)
                                    ? Core::GetValue<std::string>(format[Conf::IFormatCodec::TAG_CODEC_ID])
                                    : Conf::IFormatCodec::CODEC_ID_NONE;
    EncoderEntry encoder;
    if (!FindEncoder(codecId, encoder))
        ThrowEncoding("No encoder for codec " + codecId);
    int64_t quality = 0;
    if (format.ChildExists(Conf::IFormatCodec::TAG_QUALITY))
        quality = Core::GetValue<int64_t>(format[Conf::IFormatCodec::TAG_QUALITY]);
    return boost::intrusive_ptr<IEncodingStream>(new EncodingStream(input, codecId, std::move(encoder), quality));
}

} // namespace Orvane::Proc
