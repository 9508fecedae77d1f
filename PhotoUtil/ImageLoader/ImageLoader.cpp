#include "PhotoUtil/ImageLoader/ImageLoader.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "MediaGateway/OpenStreamRaw.h"
#include "MediaGateway/PictureSizeLimit.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "ParamCore/SettingsEffectTranspose.h"
#include "PhotoUtil/Interfaces/Exceptions/ImageLoaderException.h"
#include "PhotoUtil/Interfaces/Exceptions/PhotoUtilException.h"
#include "PhotoUtil/Interfaces/Format/FormatHelper.h"
#include "Proc/Effects/Interfaces/IEffectVideoIO.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "Proc/Settings/Mask/SettingsEffectVideoIO.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IDecodeTarget.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IImageMetadata.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/IStreamRaw.h"
#include "ProcBridge/IStreamReaderFactory.h"
#include "ProcBridge/IStreamVideo.h"
#include "XylException/Exception.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <variant>

namespace Orvane::PhotoUtil {

namespace {

typedef boost::intrusive_ptr<Proc::IDataVideo> FramePtr;
typedef boost::intrusive_ptr<const Conf::IFormatCodecVideo> CodecPtr;
typedef std::variant<ioPath, boost::intrusive_ptr<const IBlob>> Source;

/// The text of the exception being handled, for the log.
std::string CurrentFailureText()
{
    try {
        throw;
    } catch (const Exception& e) {
        const std::string* description = boost::get_error_info<TagDescription>(e);
        return description ? *description : "Unknown io error";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown io error";
    }
}

/// Whether the exception being handled is a reader's refusal of a picture
/// beyond the pixel limit: no other reader is tried, the load fails with the
/// reason.
bool IsPixelLimitRefusal()
{
    try {
        throw;
    } catch (const boost::exception& e) {
        return boost::get_error_info<Proc::TagPixelLimit>(e) != nullptr;
    } catch (...) {
        return false;
    }
}

std::string PathMessage(const ioPath& path)
{
    return "Cannot load frame from \"" + path.utf8string() + "\"";
}

/// Replaces whatever a load threw by the loader's exception with `message`,
/// followed by the reason when a reader refused the picture for its size.
[[noreturn]] void ThrowLoadFailure(const std::string& message)
{
    LOG(WARNING) << message << ": " << CurrentFailureText();
    ImageLoaderException failure;
    if (IsPixelLimitRefusal())
        failure << TagDescription(message + ": " + CurrentFailureText())
                << Proc::TagPixelLimit(Proc::PictureSizeLimit::GetMaxPixels());
    else
        failure << TagDescription(message);
    BOOST_THROW_EXCEPTION(failure << TagCallStack(GetCallStack()));
}

/// The orientation in the metadata, 0 when there is none. Parsed as std::stoi
/// parses: a text without leading digits throws.
int GetOrientation(const boost::intrusive_ptr<Proc::IImageMetadata>& metadata)
{
    if (!metadata)
        return 0;
    const Core::Property value = metadata->GetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
                                                    Proc::IImageMetadata::TAG_ORIENTATION);
    if (!value.ChildExists(Proc::IImageMetadata::TEXT_VALUE))
        return 0;
    return std::stoi(value[Proc::IImageMetadata::TEXT_VALUE].GetString());
}

/// Orientations 5 to 8 turn the picture a quarter turn; values beyond the
/// EXIF range turn nothing.
bool TurnsAQuarter(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

void RunParameterEffect(const Proc::ICoreFactories* factories, const Proc::Settings& settings, FramePtr& frame)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        factories->GetEffectFactory()->CreateOneInputEffect(settings.GetClassId(), Proc::ImplNames::DEFAULT);
    effect->SetSettings(settings);
    effect->Process(frame);
}

void CheckOrientation(const Proc::ICoreFactories* factories, Core::PerformanceTimer&, FramePtr& frame,
                      const boost::intrusive_ptr<Proc::IImageMetadata>& metadata)
{
    VLOG(30) << "Trying to check orientation";
    Proc::SettingsEffectTranspose transpose;
    bool horizontal = false;
    bool vertical = false;
    switch (GetOrientation(metadata)) {
    case 2:
        horizontal = true;
        break;
    case 3:
        transpose.AddAngle90();
        transpose.AddAngle90();
        break;
    case 4:
        vertical = true;
        break;
    case 5:
        vertical = true;
        transpose.AddAngle90();
        break;
    case 6:
        transpose.AddAngle90();
        break;
    case 7:
        vertical = true;
        transpose.SubAngle90();
        break;
    case 8:
        transpose.SubAngle90();
        break;
    default:
        break;
    }
    if (horizontal || vertical)
        RunParameterEffect(factories, Proc::SettingsEffectFlip(horizontal, vertical), frame);
    if (!transpose.IsEmpty())
        RunParameterEffect(factories, transpose, frame);
}

void CheckResolution(const CodecPtr& codec, const boost::intrusive_ptr<Proc::IImageMetadata>& metadata)
{
    if (!metadata)
        return;
    VLOG(30) << "Trying to check resolution";
    if (!codec)
        return;
    const Core::Property tags = codec->GetParameters();
    bool copied = false;
    const auto copy = [&](const std::string& dpiTag, const std::string& resolutionTag) {
        if (!tags.ChildExists(dpiTag))
            return;
        const int64_t dpi = Core::GetValue<int64_t>(tags[dpiTag]);
        metadata->SetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE, resolutionTag,
                           std::to_string(dpi) + "/1");
        copied = true;
    };
    copy(Conf::IFormatCodecVideo::TAG_DPI_Y, Proc::IImageMetadata::TAG_YRESOLUTION);
    copy(Conf::IFormatCodecVideo::TAG_DPI_X, Proc::IImageMetadata::TAG_XRESOLUTION);
    if (copied)
        metadata->SetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
                           Proc::IImageMetadata::TAG_RESOLUTION_UOM, Proc::IImageMetadata::VAL_RESOLUTION_UOM_PPI);
}

bool IsRawExtension(const ioPath& path)
{
    std::string extension = path.extension();
    if (extension.empty())
        return false;
    extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    const FormatHelper::FormatRecord& raw = FormatHelper::GetFormatDescription(FormatHelper::FORMAT_RAW, true).second;
    return std::find(raw.extensions.begin(), raw.extensions.end(), extension) != raw.extensions.end();
}

/// The description of a frame that was not read.
CodecPtr DescribeFrame(const FramePtr& frame)
{
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> codec = Conf::IFormatCodecVideo::Create();
    codec->SetCodecID(Conf::IFormatCodec::CODEC_ID_NONE);
    const Conf::FrameInfo info = frame->GetFrameInfo();
    codec->InitByPixelAspect(info.width, info.height, info.aspectX, info.aspectY);
    return codec;
}

/// Whether a description is of a picture LibRaw developed, which LibRaw has
/// already turned as the file says.
bool IsDevelopedByLibRaw(const CodecPtr& codec)
{
    return codec && codec->GetCodecID() == Conf::IFormatCodecVideo::CODEC_ID_LIBRAW;
}

/// The name of a source in the log.
std::string SourceName(const Source& source)
{
    return source.index() == 0 ? std::get<0>(source).utf8string() : std::string("Reading from blob");
}

/// The stream-reader attempt, for a file or a blob. A reader that can decode
/// straight into the loader's target format is asked to.
FramePtr ReadFrame(const Proc::ICoreFactories* factories, const Source& source,
                   const Proc::SettingsColorspaceConverter* conversion, CodecPtr& codec)
{
    try {
        const boost::intrusive_ptr<Proc::IStreamRaw> stream =
            source.index() == 0 ? Proc::OpenStreamRaw(std::get<0>(source), MEDIA_TYPE_VIDEO)
                                : Proc::OpenStreamRaw(std::get<1>(source), MEDIA_TYPE_VIDEO);
        const boost::intrusive_ptr<Proc::IStreamReaderFactory>& readers = factories->GetStreamReaderFactory();
        if (!readers)
            throw std::logic_error("The core factories have no stream reader factory");
        const boost::intrusive_ptr<Proc::IStreamVideo> reader = readers->CreateVideoReader(stream, std::string());
        if (auto* target = dynamic_cast<Proc::IDecodeTarget*>(reader.get()); target && conversion)
            target->SetDecodeTarget(*conversion);
        reader->Seek(0, nullptr);
        const FramePtr frame = reader->ReadVideo();
        codec = reader->GetFormatCodec();
        return frame;
    } catch (...) {
        if (IsPixelLimitRefusal())
            throw;
        LOG(WARNING) << SourceName(source) << ": " << CurrentFailureText();
        return {};
    }
}

} // namespace

ImageLoader::ImageLoader(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                         const Proc::SettingsColorspaceConverter& converterSettings)
    : m_factories(factories), m_timer(timer), m_converterLock(std::make_shared<std::mutex>())
{
    if (converterSettings.pixFmts.empty())
        return;
    m_conversion = std::make_shared<const Proc::SettingsColorspaceConverter>(converterSettings);
    m_converter = m_factories->GetEffectFactory()->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID,
                                                                        Proc::ImplNames::DEFAULT);
    m_converter->SetSettings(converterSettings);
}

ImageLoader::ImageLoader(const ImageLoader& other) = default;

ImageLoader::~ImageLoader() = default;

void ImageLoader::Convert(FramePtr& frame) const
{
    if (!m_converter)
        return;
    std::lock_guard<std::mutex> lock(*m_converterLock);
    m_converter->Process(frame);
}

FramePtr ImageLoader::LoadViaEffectIO(const Source& source, CodecPtr& codec, const std::string& implName,
                                      const boost::intrusive_ptr<Proc::IImageMetadata>& metadata) const
{
    try {
        const Proc::SettingsEffectVideoIO settings(
            Proc::SettingsEffectVideoIO::Read, source.index() == 0 ? std::get<0>(source).utf8string() : std::string());
        const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            m_factories->GetEffectFactory()->CreateOneInputEffect(settings.GetClassId(), implName);
        Proc::IEffectVideoIO* reader = dynamic_cast<Proc::IEffectVideoIO*>(effect.get());
        if (!reader)
            throw std::logic_error("The effect " + implName + " does not read images");
        reader->SetSettings(settings);
        reader->SetMetadata(metadata);
        if (source.index() == 1) {
            // Reading only reads the bytes: the caller's blob is not changed.
            boost::intrusive_ptr<IBlob> bytes(const_cast<IBlob*>(std::get<1>(source).get()));
            reader->ProcessBlob(bytes);
        }
        FramePtr frame;
        reader->Process(frame);
        boost::intrusive_ptr<Conf::IFormatCodecVideo> format = Conf::IFormatCodecVideo::Create();
        reader->ProcessFormat(format);
        codec = format;
        return frame;
    } catch (...) {
        if (IsPixelLimitRefusal())
            throw;
        LOG(WARNING) << SourceName(source) << ": " << CurrentFailureText();
        return {};
    }
}

ImageLoader::Attempt ImageLoader::Read(const std::string& implementation, const Source& source,
                                       const boost::intrusive_ptr<Proc::IImageMetadata>& metadata) const
{
    Attempt attempt;
    attempt.implementation = implementation;
    attempt.frame = implementation == Proc::ImplNames::FFMPEG
                        ? ReadFrame(m_factories, source, m_conversion.get(), attempt.codec)
                        : LoadViaEffectIO(source, attempt.codec, implementation, metadata);
    return attempt;
}

ImageLoader::Attempt ImageLoader::Larger(const Attempt& ordinary, const Attempt& developed)
{
    if (ordinary.frame && developed.frame) {
        const Conf::FrameInfo a = ordinary.frame->GetFrameInfo();
        const Conf::FrameInfo b = developed.frame->GetFrameInfo();
        return b.width > a.width || b.height > a.height ? developed : ordinary;
    }
    return ordinary.frame ? ordinary : developed;
}

FramePtr ImageLoader::LoadFrameImpl(FramePtr frame, const ioPath& path, CodecPtr& codec,
                                    const boost::intrusive_ptr<Proc::IImageMetadata>& metadata, bool& turned) const
{
    turned = false;
    if (frame) {
        codec = DescribeFrame(frame);
    } else {
        Attempt result;
        if (IsRawExtension(path)) {
            // Both effect readers always run: a camera file often holds a
            // small preview that an ordinary decoder reads, and the
            // developed picture must win over it. The stream reader only
            // when neither reads the file.
            result = Larger(Read(Proc::ImplPhotoNames::OPENCV, path, metadata),
                            Read(Proc::ImplPhotoNames::RAW, path, metadata));
            if (!result.frame)
                result = Read(Proc::ImplNames::FFMPEG, path, metadata);
        } else {
            // The stream reader first, so that an ordinary file is read
            // once; the effect readers only when it fails.
            for (const std::string* implementation :
                 {&Proc::ImplNames::FFMPEG, &Proc::ImplPhotoNames::OPENCV, &Proc::ImplPhotoNames::RAW}) {
                result = Read(*implementation, path, metadata);
                if (result.frame)
                    break;
            }
        }
        if (!result.frame)
            BOOST_THROW_EXCEPTION(PhotoUtilException()
                                  << TagDescription(PathMessage(path)) << TagCallStack(GetCallStack()));
        frame = result.frame;
        // The description handed back is the one of the frame handed back.
        codec = result.codec;
        turned = result.implementation == Proc::ImplPhotoNames::RAW || IsDevelopedByLibRaw(codec);
    }

    const std::string extension = path.extension();
    if (codec && codec->GetCodecID() == Conf::IFormatCodec::CODEC_ID_NONE && extension.size() > 1) {
        const FormatHelper::Format& format = FormatHelper::GetFormatDescriptionForExtension(extension.substr(1), false);
        if (!format.first.empty()) {
            const boost::intrusive_ptr<Conf::IFormatCodecVideo> named = codec->Clone();
            named->SetCodecID(format.second.codecID);
            codec = named;
        }
    }
    Convert(frame);
    return frame;
}

FramePtr ImageLoader::LoadFrame(FramePtr frame, const ioPath& path, CodecPtr& codec,
                                const boost::intrusive_ptr<Proc::IImageMetadata>& metadata) const
{
    try {
        bool turned = false;
        FramePtr result = LoadFrameImpl(frame, path, codec, metadata, turned);
        if (!turned)
            CheckOrientation(m_factories, m_timer, result, metadata);
        CheckResolution(codec, metadata);
        return result;
    } catch (...) {
        ThrowLoadFailure(PathMessage(path));
    }
}

FramePtr ImageLoader::LoadFrame(FramePtr frame, const boost::intrusive_ptr<const IBlob>& blob, CodecPtr& codec,
                                const boost::intrusive_ptr<Proc::IImageMetadata>& metadata) const
{
    static const std::string BLOB_MESSAGE = "Cannot load frame from blob";
    try {
        if (frame) {
            codec = DescribeFrame(frame);
            return frame;
        }
        // A camera-RAW file in memory has no extension to tell it: most are
        // TIFF containers whose first picture is a small preview, the others
        // are formats no ordinary reader knows. For those, as for a RAW file
        // by path, the camera-RAW reader runs too and the larger picture wins.
        Attempt result = Read(Proc::ImplNames::FFMPEG, blob, metadata);
        if (!result.frame || (result.codec && result.codec->GetCodecID() == Conf::IFormatCodecVideo::CODEC_ID_TIFF))
            result = Larger(result, Read(Proc::ImplPhotoNames::RAW, blob, metadata));
        if (!result.frame)
            BOOST_THROW_EXCEPTION(PhotoUtilException() << TagDescription(BLOB_MESSAGE) << TagCallStack(GetCallStack()));
        FramePtr loaded = result.frame;
        codec = result.codec;
        const bool turned = result.implementation == Proc::ImplPhotoNames::RAW || IsDevelopedByLibRaw(codec);
        Convert(loaded);
        if (metadata) {
            if (!turned)
                CheckOrientation(m_factories, m_timer, loaded, metadata);
            CheckResolution(codec, metadata);
        }
        return loaded;
    } catch (...) {
        ThrowLoadFailure(BLOB_MESSAGE);
    }
}

Conf::FrameInfo ImageLoader::GetFrameInfo(const Proc::ICoreFactories* factories, const ioPath& path,
                                          const boost::intrusive_ptr<Proc::IImageMetadata>& metadata)
{
    try {
        const boost::intrusive_ptr<Proc::IStreamRaw> stream = Proc::OpenStreamRaw(path, MEDIA_TYPE_VIDEO);
        if (stream) {
            const boost::intrusive_ptr<const Conf::IFormatCodec> format = stream->GetFormatCodecBase();
            if (const auto* video = dynamic_cast<const Conf::IFormatCodecVideo*>(format.get())) {
                Conf::FrameInfo info = video->GetFrameInfo();
                // A picture LibRaw develops is described as it will be turned.
                if (TurnsAQuarter(GetOrientation(metadata))
                    && video->GetCodecID() != Conf::IFormatCodecVideo::CODEC_ID_LIBRAW)
                    std::swap(info.width, info.height);
                return info;
            }
        }
    } catch (...) {
        LOG(WARNING) << CurrentFailureText();
    }

    Core::PerformanceTimer timer;
    const ImageLoader loader(factories, timer, Proc::SettingsColorspaceConverter());
    CodecPtr codec;
    return loader.LoadFrame(nullptr, path, codec, nullptr)->GetFrameInfo();
}

} // namespace Orvane::PhotoUtil
