#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ResizeSettings.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

namespace Orvane::PhotoCore {

namespace {

using ResizeNames = EffectSettingsNames::Resize;
using Codec = Conf::IFormatCodecVideo;

uint32_t ClearLowestBit(uint32_t value)
{
    return value & ~uint32_t(1);
}

} // namespace

ResizeSettings::ResizeSettings(const Proc::SettingsResizer& settings) : EffectSettingsInput(settings)
{
}

ResizeSettings::ResizeSettings(const ResizeSettings& other) = default;
ResizeSettings& ResizeSettings::operator=(const ResizeSettings& other) = default;
ResizeSettings::~ResizeSettings() = default;

const std::string& ResizeSettings::GetImplName() const
{
    return Proc::ImplNames::FFMPEG;
}

bool ResizeSettings::operator==(const ResizeSettings& other) const
{
    return GetTypedSettings() == other.GetTypedSettings() && m_resolution - other.m_resolution < 1e-5
           && other.m_resolution - m_resolution < 1e-5;
}

void ResizeSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    const Proc::SettingsResizer& resizer = GetTypedSettings();
    EffectSettings::Serialize(serializer);
    serializer->Set(IMPL_NAME, resizer.GetImplName());
    serializer->Set(FRAME_SIZE_MODE, int(resizer.GetSizeMode()));
    if (resizer.GetSizeMode() == Proc::SettingsResizer::SIZE_MODE_CUSTOM) {
        const Conf::FrameInfo& frame = resizer.GetFrameInfo();
        serializer->Set(MODE, int(resizer.GetCustomMode()));
        serializer->Set(Codec::TAG_WIDTH, frame.width);
        serializer->Set(Codec::TAG_HEIGHT, frame.height);
        serializer->Set(Codec::TAG_PIXEL_ASPECT_X, frame.aspectX);
        serializer->Set(Codec::TAG_PIXEL_ASPECT_Y, frame.aspectY);
    }
    if (resizer.GetSizeMode() == Proc::SettingsResizer::SIZE_MODE_SCALE)
        serializer->Set(SCALE_FACTOR, resizer.GetScaleFactor());
    serializer->Set(METHOD, int(resizer.resizeMethod));
    serializer->Set(ResizeNames::CROP_TOP, resizer.cropTop);
    serializer->Set(ResizeNames::CROP_BOTTOM, resizer.cropBottom);
    serializer->Set(ResizeNames::CROP_LEFT, resizer.cropLeft);
    serializer->Set(ResizeNames::CROP_RIGHT, resizer.cropRight);
    serializer->Set(ResizeNames::FRAME_SIZE_MAX_WIDTH, resizer.frameSizeMaxWidth);
    serializer->Set(ResizeNames::FRAME_SIZE_MAX_HEIGHT, resizer.frameSizeMaxHeight);
    serializer->Set(ResizeNames::ODD_WIDTH_ALLOWED, resizer.oddWidthAllowed);
    serializer->Set(ResizeNames::ODD_HEIGHT_ALLOWED, resizer.oddHeightAllowed);
    serializer->Set(ResizeNames::RESOLUTION, m_resolution);
    serializer->Set(UOM, int(m_uom));
}

void ResizeSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    Proc::SettingsResizer& resizer = GetTypedSettings();
    EffectSettings::Deserialize(serializer);
    resizer.frameSizeMaxHeight = serializer->Get(ResizeNames::FRAME_SIZE_MAX_HEIGHT, 0u);
    resizer.frameSizeMaxWidth = serializer->Get(ResizeNames::FRAME_SIZE_MAX_WIDTH, 0u);
    resizer.SetImplName(serializer->Get(IMPL_NAME, Proc::ImplNames::DEFAULT));
    // The resizer works on chroma planes of half the size, so the cropped
    // frame must start on an even pixel.
    resizer.cropTop = ClearLowestBit(serializer->Get(ResizeNames::CROP_TOP, 0u));
    resizer.cropBottom = serializer->Get(ResizeNames::CROP_BOTTOM, 0u);
    resizer.cropLeft = ClearLowestBit(serializer->Get(ResizeNames::CROP_LEFT, 0u));
    resizer.cropRight = serializer->Get(ResizeNames::CROP_RIGHT, 0u);
    resizer.SetSizeMode(Proc::SettingsResizer::SizeModes(serializer->Get(FRAME_SIZE_MODE, int(resizer.GetSizeMode()))));
    resizer.resizeMethod = Proc::SettingsResizer::ResizeMethods(serializer->Get(METHOD, int(resizer.resizeMethod)));

    if (resizer.GetSizeMode() == Proc::SettingsResizer::SIZE_MODE_CUSTOM) {
        const uint32_t width = serializer->Get(Codec::TAG_WIDTH, 0u);
        const uint32_t height = serializer->Get(Codec::TAG_HEIGHT, 0u);
        const uint32_t aspectX = serializer->Get(Codec::TAG_PIXEL_ASPECT_X, 0u);
        const uint32_t aspectY = serializer->Get(Codec::TAG_PIXEL_ASPECT_Y, 0u);
        if (aspectX == 0 || aspectY == 0)
            boost::throw_exception(PhotoCoreException()
                                       << TagDescription("Aspect is not specified") << TagCallStack(GetCallStack()),
                                   BOOST_CURRENT_LOCATION);
        const auto mode = Proc::SettingsResizer::CustomModes(serializer->Get(MODE, int(resizer.GetCustomMode())));
        resizer.SetCustomMode(mode, Conf::FrameInfo(width, height, aspectX, aspectY));
    }
    if (resizer.GetSizeMode() == Proc::SettingsResizer::SIZE_MODE_SCALE)
        resizer.SetCustomScale(serializer->Get(SCALE_FACTOR, resizer.GetScaleFactor()));

    resizer.oddHeightAllowed = serializer->Get(ResizeNames::ODD_HEIGHT_ALLOWED, resizer.oddHeightAllowed);
    resizer.oddWidthAllowed = serializer->Get(ResizeNames::ODD_WIDTH_ALLOWED, resizer.oddWidthAllowed);
    m_resolution = serializer->Get(ResizeNames::RESOLUTION, m_resolution);
    m_uom = SizeUOM(serializer->Get(UOM, int(m_uom)));
}

} // namespace Orvane::PhotoCore
