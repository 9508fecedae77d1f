#include "PlatformModules/EffectsGlimmoraOpenCV/EffectVideoIOOpenCV.h"

#include "ConfBridge/IFormatCodec.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "DataAids/BlobFF.h"
#include "MediaGateway/DecodeStillImage.h"
#include "MediaGateway/PictureSizeLimit.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/DecoderException.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylException/Exception.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

namespace Orvane::Proc {

namespace {

[[noreturn]] void Fail(const std::string& description)
{
    BOOST_THROW_EXCEPTION(EffectException() << TagDescription(description) << TagCallStack(GetCallStack()));
}

void CopyRows(const uint8_t* source, size_t sourceStep, const Details::PlaneTemplate<0>& target, size_t rowBytes,
              uint32_t rows)
{
    if (static_cast<int64_t>(sourceStep) == target.GetPitch() && sourceStep == rowBytes)
    {
        std::memcpy(target.GetData(), source, rowBytes * rows);
        return;
    }
    for (uint32_t y = 0; y < rows; ++y)
        std::memcpy(target.GetOffsetPtr(0, y), source + y * sourceStep, rowBytes);
}

/// Decodes with Qt's readers, for formats the framework does not read. A
/// picture is decoded only when its reader tells its size first, within the
/// limit: Qt allocates whatever a file declares.
QImage ReadWithQt(const uint8_t* data, size_t size)
{
    if (size > static_cast<size_t>(INT32_MAX))
        return QImage();
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    const QSize declared = reader.size();
    if (!declared.isValid())
        return QImage();
    EffectVideoIOBase::CheckPictureSize(static_cast<uint64_t>(declared.width()), static_cast<uint64_t>(declared.height()));
    return reader.read();
}

/// JPEG quality (1 to 100) of the settings' quality, 1 best to 32 worst.
int JpegQuality(int quality)
{
    const int clamped = std::clamp(quality, 1, 32);
    return static_cast<int>(std::lround(1.0 + 99.0 * (32 - clamped) / 31.0));
}

std::string ExtensionFor(const SettingsEffectVideoIO& settings)
{
    std::string extension = settings.GetFileExtension();
    if (!extension.empty() && extension[0] == '.')
        extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!extension.empty())
        return extension;
    static const std::map<std::string, std::string> byCodec = {
        {Conf::IFormatCodecVideo::CODEC_ID_MJPEG, "jpg"}, {Conf::IFormatCodecVideo::CODEC_ID_PNG, "png"},
        {Conf::IFormatCodecVideo::CODEC_ID_BMP, "bmp"},   {Conf::IFormatCodecVideo::CODEC_ID_TIFF, "tiff"},
        {Conf::IFormatCodecVideo::CODEC_ID_WEBP, "webp"}, {Conf::IFormatCodecVideo::CODEC_ID_PPM, "ppm"},
        {Conf::IFormatCodecVideo::CODEC_ID_PGM, "pgm"},   {Conf::IFormatCodecVideo::CODEC_ID_PBM, "pbm"},
        {Conf::IFormatCodecVideo::CODEC_ID_SUNRAST, "ras"}, {Conf::IFormatCodecVideo::CODEC_ID_JPEG2000, "jp2"},
    };
    const auto found = byCodec.find(settings.GetCodecID());
    return found == byCodec.end() ? std::string() : found->second;
}

bool KeepsAlpha(const std::string& extension)
{
    return extension == "png" || extension == "tif" || extension == "tiff" || extension == "webp"
           || extension == "bmp";
}

} // namespace

EffectVideoIOOpenCV::EffectVideoIOOpenCV(const ICoreFactories* factories) : EffectVideoIOBase(factories)
{
}

EffectVideoIOOpenCV::~EffectVideoIOOpenCV() = default;

std::string EffectVideoIOOpenCV::GetReadCodecId() const
{
    // The caller names the codec after the file's extension.
    return Conf::IFormatCodec::CODEC_ID_NONE;
}

boost::intrusive_ptr<IDataVideo> EffectVideoIOOpenCV::ReadFile(const ioPath& path)
{
    std::ifstream in(path.native(), std::ios::binary | std::ios::ate);
    if (!in)
        Fail("Cannot open file " + path.utf8string());
    const std::streamoff size = in.tellg();
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        Fail("Cannot read file " + path.utf8string());
    boost::intrusive_ptr<IDataVideo> frame = ReadMemory(bytes.data(), bytes.size());
    if (!frame)
        Fail("Cannot decode image " + path.utf8string());
    return frame;
}

boost::intrusive_ptr<IDataVideo> EffectVideoIOOpenCV::ReadMemory(const uint8_t* data, size_t size)
{
    if (!data || size == 0)
        return {};
    try
    {
        if (boost::intrusive_ptr<IDataVideo> frame = DecodeStillImage(data, size))
            return frame;
    }
    catch (const DecoderException& e)
    {
        // Refused for its size: the reader's own exception, with the reason.
        const std::string* description = boost::get_error_info<TagDescription>(e);
        const uint64_t* limit = boost::get_error_info<TagPixelLimit>(e);
        if (!limit)
            throw;
        BOOST_THROW_EXCEPTION(EffectException() << TagDescription(description ? *description : std::string())
                                                << TagPixelLimit(*limit) << TagCallStack(GetCallStack()));
    }

    QImage picture = ReadWithQt(data, size);
    if (picture.isNull())
        return {};
    PixFmt format = PIX_FMT_BGRA;
    if (picture.format() == QImage::Format_Grayscale8)
        format = PIX_FMT_GRAY8;
    else if (picture.hasAlphaChannel())
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    else
    {
        picture = picture.convertToFormat(QImage::Format_RGB888).rgbSwapped();
        format = PIX_FMT_BGR24;
    }
    boost::intrusive_ptr<IDataVideo> frame =
        CreateFrame(format, static_cast<uint32_t>(picture.width()), static_cast<uint32_t>(picture.height()));
    const size_t rowBytes = static_cast<size_t>(picture.width()) * (picture.depth() / 8);
    CopyRows(picture.constBits(), static_cast<size_t>(picture.bytesPerLine()), frame->GetPlane(0), rowBytes,
             static_cast<uint32_t>(picture.height()));
    return frame;
}

boost::intrusive_ptr<IBlob> EffectVideoIOOpenCV::Encode(const boost::intrusive_ptr<IDataVideo>& frame)
{
    const std::string extension = ExtensionFor(GetIOSettings());
    if (extension.empty() || !cv::haveImageWriter("." + extension))
        Fail("Cannot encode images of the format \"" + extension + "\"");

    // Formats OpenCV does not take as they are go through the framework's
    // colour-space converter first.
    boost::intrusive_ptr<IDataVideo> source = frame;
    const PixFmt format = source->GetPixFmt();
    if (format != PIX_FMT_BGR24 && format != PIX_FMT_BGRA && format != PIX_FMT_GRAY8 && format != PIX_FMT_RGB24
        && format != PIX_FMT_RGBA)
    {
        if (!GetFactories() || !GetFactories()->GetEffectFactory())
            Fail("Cannot encode frames of pixel format " + std::to_string(format));
        const boost::intrusive_ptr<IOneInputEffectVideo> converter =
            GetFactories()->GetEffectFactory()->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID,
                                                                     ImplNames::DEFAULT);
        converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_BGRA, true));
        source = source->Copy(IDataVideo::COPY_MODE_SHARED);
        converter->Process(source);
    }

    const Details::PlaneTemplate<1> plane = static_cast<const IDataVideo&>(*source).GetPlane(0);
    const Conf::FrameInfo info = source->GetFrameInfo();
    const int channels = source->GetPixFmt() == PIX_FMT_GRAY8 ? 1 : (source->GetPixFmt() == PIX_FMT_BGR24 || source->GetPixFmt() == PIX_FMT_RGB24) ? 3 : 4;
    cv::Mat image(static_cast<int>(info.height), static_cast<int>(info.width), CV_8UC(channels),
                  const_cast<uint8_t*>(plane.GetData()), static_cast<size_t>(plane.GetPitch()));
    cv::Mat bgr = image;
    if (source->GetPixFmt() == PIX_FMT_RGB24)
        cv::cvtColor(image, bgr, cv::COLOR_RGB2BGR);
    else if (source->GetPixFmt() == PIX_FMT_RGBA)
        cv::cvtColor(image, bgr, cv::COLOR_RGBA2BGRA);
    if (bgr.channels() == 4 && !KeepsAlpha(extension))
    {
        cv::Mat opaque;
        cv::cvtColor(bgr, opaque, cv::COLOR_BGRA2BGR);
        bgr = opaque;
    }

    std::vector<int> parameters;
    if (extension == "jpg" || extension == "jpeg" || extension == "jpe")
        parameters = {cv::IMWRITE_JPEG_QUALITY, JpegQuality(GetIOSettings().GetQuality())};
    std::vector<uint8_t> bytes;
    try
    {
        if (!cv::imencode("." + extension, bgr, bytes, parameters))
            Fail("Cannot encode the frame as " + extension);
    }
    catch (const cv::Exception& e)
    {
        Fail("Cannot encode the frame as " + extension + ": " + e.what());
    }
    return BlobFF::Create(std::move(bytes));
}

} // namespace Orvane::Proc
