#include "ConfBridge/IFormatCodec.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "MediaKinds/MediaType.h"
#include "XylProperty/Property.h"

namespace Orvane::Conf {

IFormatCodec::~IFormatCodec() = default;

int64_t IFormatCodec::GetInteger(const std::string& key, int64_t fallback) const
{
    const Core::Property& parameters = GetParameters();
    if (!parameters.ChildExists(key))
        return fallback;
    try {
        return Core::GetValue<int64_t>(parameters[key]);
    } catch (const std::exception&) {
        // A value of another kind (a caller's own tree) reads as unset.
        return fallback;
    }
}

void IFormatCodec::SetInteger(const std::string& key, int64_t value)
{
    GetParametersForUpdate().SetChild(key, value);
}

std::string IFormatCodec::GetText(const std::string& key, const std::string& fallback) const
{
    const Core::Property& parameters = GetParameters();
    if (!parameters.ChildExists(key))
        return fallback;
    try {
        return Core::GetValue<std::string>(parameters[key]);
    } catch (const std::exception&) {
        return fallback;
    }
}

void IFormatCodec::SetText(const std::string& key, const std::string& value)
{
    GetParametersForUpdate().SetChild(key, value);
}

bool IFormatCodec::GetFlag(const std::string& key, bool fallback) const
{
    const Core::Property& parameters = GetParameters();
    if (!parameters.ChildExists(key))
        return fallback;
    try {
        return Core::GetValue<bool>(parameters[key]);
    } catch (const std::exception&) {
        return fallback;
    }
}

void IFormatCodec::SetFlag(const std::string& key, bool value)
{
    GetParametersForUpdate().SetChild(key, value);
}

std::string IFormatCodec::GetCodecID() const
{
    return GetText(TAG_CODEC_ID, CODEC_ID_NONE);
}

void IFormatCodec::SetCodecID(const std::string& codecId)
{
    SetText(TAG_CODEC_ID, codecId);
}

bool IFormatCodec::ExistsCodecID() const
{
    const std::string id = GetCodecID();
    return !id.empty() && id != CODEC_ID_NONE;
}

MediaType IFormatCodec::GetMediaType() const
{
    const MediaType fallback = dynamic_cast<const IFormatCodecVideo*>(this) ? MEDIA_TYPE_VIDEO : MEDIA_TYPE_NONE;
    return static_cast<MediaType>(GetInteger(TAG_MEDIA_TYPE, fallback));
}

void IFormatCodec::SetMediaType(MediaType type)
{
    SetInteger(TAG_MEDIA_TYPE, type);
}

std::string IFormatCodec::GetContainerName() const
{
    return GetText(TAG_CONTAINER_NAME, std::string());
}

void IFormatCodec::SetContainerName(const std::string& name)
{
    SetText(TAG_CONTAINER_NAME, name);
}

bool IFormatCodec::GetGlobalHeader() const
{
    return GetFlag(TAG_GLOBAL_HEADER, false);
}

void IFormatCodec::SetGlobalHeader(bool globalHeader)
{
    SetFlag(TAG_GLOBAL_HEADER, globalHeader);
}

std::string IFormatCodec::GetBitrateMode() const
{
    return GetText(TAG_BITRATE_MODE, std::string());
}

void IFormatCodec::SetBitrateMode(const std::string& mode)
{
    SetText(TAG_BITRATE_MODE, mode);
}

int64_t IFormatCodec::GetBitrate() const
{
    return GetInteger(TAG_BITRATE, 0);
}

void IFormatCodec::SetBitrate(int64_t bitrate)
{
    SetInteger(TAG_BITRATE, bitrate);
}

bool IFormatCodec::IsMainStream() const
{
    return GetFlag(TAG_MAIN_STREAM, false);
}

void IFormatCodec::SetMainStream(bool main)
{
    SetFlag(TAG_MAIN_STREAM, main);
}

bool IFormatCodec::IsDefaultStream() const
{
    return GetFlag(TAG_DEFAULT_STREAM, false);
}

void IFormatCodec::SetDefaultStream(bool isDefault)
{
    SetFlag(TAG_DEFAULT_STREAM, isDefault);
}

int64_t IFormatCodec::GetOriginalDuration() const
{
    return GetInteger(TAG_ORIGINAL_DURATION, Proc::TIME_NONE);
}

void IFormatCodec::SetOriginalDuration(int64_t duration)
{
    SetInteger(TAG_ORIGINAL_DURATION, duration);
}

bool IFormatCodec::IsLossless() const
{
    return GetFlag(TAG_LOSSLESS, false);
}

void IFormatCodec::SetLossless(bool lossless)
{
    SetFlag(TAG_LOSSLESS, lossless);
}

} // namespace Orvane::Conf
