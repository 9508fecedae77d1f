#include "Applications/PhotoCore/Helpers/IOHelper.h"

#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "Applications/PhotoCore/CoreSettings/MetadataSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Helpers/FormatHelper.h"
#include "Applications/PhotoCore/Helpers/ResizeFrame.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "ParamCore/SettingsResizer.h"
#include "PhotoUtil/Interfaces/Format/CompressionSettings.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IImageMetadata.h"
#include "XylProperty/Property.h"
#include "XylProperty/RatioFromDouble.h"

#include <glog/logging.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace Orvane::PhotoCore::Helpers {

namespace {

using Tiff = PhotoUtil::Settings::SaveOptions::Tiff;

constexpr int32_t RESOLUTION_DEFAULT = IPhotoCoreDrawer::RESOLUTION_DEFAULT;
/// Resolutions below this are no print resolutions (JFIF's aspect-only 1:1,
/// a helper's "none"), and are taken for the default.
constexpr int32_t RESOLUTION_LOWEST = RESOLUTION_DEFAULT / 4;
/// The EXIF resolution unit "centimetre".
const std::string UNIT_CENTIMETRE = "3";
constexpr double CENTIMETRES_PER_INCH = 2.54;

/// The tag's text, or nothing when the image has no such tag.
std::optional<std::string> ImageTag(const Proc::IImageMetadata& metadata, const std::string& tag)
{
    const Core::Property value = metadata.GetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE, tag);
    if (!value.ChildExists(Proc::IImageMetadata::TEXT_VALUE))
        return std::nullopt;
    return value[Proc::IImageMetadata::TEXT_VALUE].GetString();
}

void SetImageTag(Proc::IImageMetadata& metadata, const std::string& tag, const std::string& text)
{
    metadata.SetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE, tag, text);
}

/// An EXIF resolution as a whole number, or 0 when it is missing or not whole
/// (1/3 gives 0, 144/2 gives 72). Some writers store a zero denominator, so
/// "300/0" is read as "300/1".
int32_t ResolutionTag(const Proc::IImageMetadata& metadata, const std::string& tag)
{
    std::optional<std::string> text = ImageTag(metadata, tag);
    if (!text)
        return 0;
    Core::Rational ratio(0);
    try {
        Core::RatioFromString(*text, ratio);
    } catch (const boost::bad_rational&) {
        text->back() = '1';
        Core::RatioFromString(*text, ratio);
    }
    if (ratio.denominator() != 1 || ratio.numerator() > std::numeric_limits<int32_t>::max()
        || ratio.numerator() < std::numeric_limits<int32_t>::min())
        return 0;
    return static_cast<int32_t>(ratio.numerator());
}

std::string WholeRatio(int64_t value)
{
    return std::to_string(value) + "/1";
}

/// Sets the given sides of the frame in place (the resizer's exact-sides
/// mode), with the options of the core's other resizes: odd sizes kept,
/// bilinear.
void ResizeToSides(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                   boost::intrusive_ptr<Proc::IDataVideo>& frame, const Conf::FrameInfo& target)
{
    Proc::SettingsResizer resizer;
    resizer.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_SIDES, target);
    resizer.oddWidthAllowed = true;
    resizer.oddHeightAllowed = true;
    resizer.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_BILINEAR;
    RunEffectWithSettings(factories, resizer, frame, &timer);
}

/// The decimal code at the start of the text (as std::stoi reads it), or 0.
int CompressionCode(const std::string& text)
{
    try {
        return std::stoi(text);
    } catch (const std::logic_error&) {
        return 0;
    }
}

} // namespace

const std::map<int, std::string> IOHelper::s_exif2FFCompressionMapping = {
    {1, Tiff::VAL_COMPRESSION_ALGORITHM_RAW},          {2, Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS},
    {5, Tiff::VAL_COMPRESSION_ALGORITHM_LZW},          {32766, Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS},
    {32771, Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS}, {32773, Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS},
    {32809, Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS}, {32896, Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS},
    {32908, Tiff::VAL_COMPRESSION_ALGORITHM_LZW},      {32946, Tiff::VAL_COMPRESSION_ALGORITHM_DEFLATE},
    {34676, Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS},
};

void IOHelper::LoadPrepareResolution(SettingsCore& core, const ioPath& path, const std::string& codecId,
                                     const boost::intrusive_ptr<Proc::IImageMetadata>& metadata)
{
    int32_t x = ResolutionTag(*metadata, Proc::IImageMetadata::TAG_XRESOLUTION);
    int32_t y = ResolutionTag(*metadata, Proc::IImageMetadata::TAG_YRESOLUTION);
    if (x == 0 || y == 0) {
        std::tie(x, y) = FormatHelper::Create(codecId, path)->GetResolution();
        if (x == 0 || y == 0)
            x = y = RESOLUTION_DEFAULT;
    }
    if (x < RESOLUTION_LOWEST)
        x = RESOLUTION_DEFAULT;
    if (y < RESOLUTION_LOWEST)
        y = RESOLUTION_DEFAULT;
    double resolution = std::max(x, y);
    if (ImageTag(*metadata, Proc::IImageMetadata::TAG_RESOLUTION_UOM) == UNIT_CENTIMETRE)
        resolution *= CENTIMETRES_PER_INCH;
    core.SettingsPassThrough().SetResolution(resolution);
    VLOG(30) << "Resolution of the opened image: " << resolution;

    SetImageTag(*metadata, Proc::IImageMetadata::TAG_XRESOLUTION, WholeRatio(x));
    SetImageTag(*metadata, Proc::IImageMetadata::TAG_YRESOLUTION, WholeRatio(y));
    SetImageTag(*metadata, Proc::IImageMetadata::TAG_RESOLUTION_UOM, Proc::IImageMetadata::VAL_RESOLUTION_UOM_PPI);
}

void IOHelper::LoadPrepareAspect(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                 SettingsCore& core, boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                 const boost::intrusive_ptr<Proc::IImageMetadata>& metadata)
{
    const Conf::FrameInfo info = frame->GetFrameInfo();
    const uint32_t n = info.aspectX;
    const uint32_t d = info.aspectY;
    // An aspect with a zero term says nothing about the pixels' shape (and
    // would divide by zero): such pixels are taken as square.
    if (n == d || n == 0 || d == 0)
        return;
    Conf::FrameInfo target(info.width, info.height);
    // In 64 bits: a wide aspect on a large frame overflows 32, and a size that
    // does not fit is then refused by the resizer instead of wrapping around.
    const auto Scaled = [](uint32_t size, uint32_t by, uint32_t over) {
        const uint64_t scaled = uint64_t(size) * by / over;
        return static_cast<uint32_t>(std::min<uint64_t>(scaled, std::numeric_limits<uint32_t>::max()));
    };
    if (n > d)
        target.width = Scaled(info.width, n, d);
    else
        target.height = Scaled(info.height, d, n);
    const uint32_t resolution = std::max(n, d);
    VLOG(30) << "Square pixels: " << info.width << " x " << info.height << " with aspect " << n << "/" << d
             << " becomes " << target.width << " x " << target.height;
    ResizeFrame(factories, frame, target, &timer);

    core.SettingsPassThrough().SetResolution(resolution);
    SetImageTag(*metadata, Proc::IImageMetadata::TAG_XRESOLUTION, WholeRatio(resolution));
    SetImageTag(*metadata, Proc::IImageMetadata::TAG_YRESOLUTION, WholeRatio(resolution));
}

void IOHelper::LoadPrepareResize(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                 boost::intrusive_ptr<Proc::IDataVideo>& frame, int32_t width, int32_t height)
{
    const Conf::FrameInfo info = frame->GetFrameInfo();
    Conf::FrameInfo target = info;
    if (width > 0)
        target.width = static_cast<uint32_t>(width);
    if (height > 0)
        target.height = static_cast<uint32_t>(height);
    if (target == info)
        return;
    ResizeToSides(factories, timer, frame, target);
}

void IOHelper::LoadPrepareCompression(MetadataSettings& metadataSettings)
{
    const boost::intrusive_ptr<Proc::IImageMetadata> metadata = metadataSettings.GetMetadata();
    if (!metadata)
        return;
    const std::optional<std::string> tag = ImageTag(*metadata, Proc::IImageMetadata::TAG_COMPRESSION);
    if (!tag)
        return;
    const auto it = s_exif2FFCompressionMapping.find(CompressionCode(*tag));
    if (it == s_exif2FFCompressionMapping.end())
        return;
    const boost::intrusive_ptr<PhotoUtil::IFormatSettings> settings =
        PhotoUtil::IFormatSettings::CreateFormatSettings(PhotoUtil::CompressionSettings::CLASS_ID);
    dynamic_cast<PhotoUtil::CompressionSettings&>(*settings).compressionAlgorithm = it->second;
    metadataSettings.SetOriginalFormatSetting(settings);
    VLOG(30) << "Compression of the opened image: " << it->second;
}

} // namespace Orvane::PhotoCore::Helpers
