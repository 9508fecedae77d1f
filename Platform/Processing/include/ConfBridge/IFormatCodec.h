#pragma once

#include "MediaKinds/MediaType.h"
#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Orvane::Core {
class Property;
}

namespace Orvane::Conf {

/// The description of one stream's codec: which codec, and the options it is
/// opened with.
///
/// A description keeps two property trees: the codec's general parameters
/// (quality, bit rate, the stream fields below and tags such as the
/// resolution) and the options private to one codec (for instance the TIFF
/// compression). A caller changes one by reading a copy, setting children in
/// it and handing it back:
/// @code
/// Core::Property parameters = codec->GetParameters();
/// parameters.SetChild(Conf::IFormatCodec::TAG_QUALITY, 3);
/// codec->SetParameters(parameters);
/// @endcode
/// The typed accessors read and write children of the parameter tree, so a
/// copy of the tree carries the whole description. A field that was never set
/// answers its default.
class PROCFRAMEWORK_EXPORT IFormatCodec : public virtual IRefCountable
{
public:
    /// The codec id of "no codec".
    inline static const std::string CODEC_ID_NONE{"none"};
    /// Parameter key of the encoder's quality (an integer, lower is better).
    inline static const std::string TAG_QUALITY{"quality"};
    /// Bit-rate modes (values of SetBitrateMode).
    inline static const std::string TAG_BITRATE_MODE_CBR{"cbr"};
    inline static const std::string TAG_BITRATE_MODE_VBR{"vbr"};

    /// Parameter keys of the typed fields.
    inline static const std::string TAG_CODEC_ID{"codec_id"};
    inline static const std::string TAG_MEDIA_TYPE{"media_type"};
    inline static const std::string TAG_CONTAINER_NAME{"container_name"};
    inline static const std::string TAG_GLOBAL_HEADER{"global_header"};
    inline static const std::string TAG_BITRATE_MODE{"bitrate_mode"};
    inline static const std::string TAG_BITRATE{"bitrate"};
    inline static const std::string TAG_MAIN_STREAM{"main_stream"};
    inline static const std::string TAG_DEFAULT_STREAM{"default_stream"};
    inline static const std::string TAG_ORIGINAL_DURATION{"original_duration"};
    inline static const std::string TAG_LOSSLESS{"lossless"};

    /// The general parameters; the copy the caller makes stays its own.
    virtual const Core::Property& GetParameters() const = 0;
    virtual void SetParameters(const Core::Property& parameters) = 0;
    /// The options that only this codec understands.
    virtual const Core::Property& GetPrivateOptions() const = 0;
    virtual void SetPrivateOptions(const Core::Property& options) = 0;

    /// The codec id; CODEC_ID_NONE when none was set.
    std::string GetCodecID() const;
    void SetCodecID(const std::string& codecId);
    /// Whether a codec id other than CODEC_ID_NONE is set.
    bool ExistsCodecID() const;

    /// The kind of stream described; MEDIA_TYPE_NONE when not set.
    MediaType GetMediaType() const;
    void SetMediaType(MediaType type);

    /// The short name of the container the stream came from ("jpeg", "cr2").
    std::string GetContainerName() const;
    void SetContainerName(const std::string& name);
    bool GetGlobalHeader() const;
    void SetGlobalHeader(bool globalHeader);
    std::string GetBitrateMode() const;
    void SetBitrateMode(const std::string& mode);
    int64_t GetBitrate() const;
    void SetBitrate(int64_t bitrate);
    bool IsMainStream() const;
    void SetMainStream(bool main);
    bool IsDefaultStream() const;
    void SetDefaultStream(bool isDefault);
    /// The duration of the source in microseconds; TIME_NONE when unknown.
    int64_t GetOriginalDuration() const;
    void SetOriginalDuration(int64_t duration);
    bool IsLossless() const;
    void SetLossless(bool lossless);

protected:
    ~IFormatCodec() override;

    /// The parameter tree for changing in place.
    virtual Core::Property& GetParametersForUpdate() = 0;

    /// Typed access to one child of the parameter tree, for the derived
    /// descriptions.
    int64_t GetInteger(const std::string& key, int64_t fallback) const;
    void SetInteger(const std::string& key, int64_t value);
    std::string GetText(const std::string& key, const std::string& fallback) const;
    void SetText(const std::string& key, const std::string& value);
    bool GetFlag(const std::string& key, bool fallback) const;
    void SetFlag(const std::string& key, bool value);
};

} // namespace Orvane::Conf
