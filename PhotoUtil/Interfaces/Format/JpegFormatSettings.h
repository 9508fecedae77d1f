#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Format/IFormatSettings.h"

#include <string>

namespace Orvane::PhotoUtil {

/// The JPEG quality (the encoder's quality number, passed through unchanged;
/// Settings::SaveOptions::Jpeg::VAL_QUALITY_DEFAULT for a new object). Stored
/// under Conf::IFormatCodec::TAG_QUALITY, in the serialised form, in the codec
/// description and in the application settings.
class GLIMMORAPHOTOUTILINT_EXPORT JpegFormatSettings : public virtual IFormatSettings
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    inline static const std::string CLASS_ID{"jpegFormatSettings"};

    static boost::intrusive_ptr<JpegFormatSettings> Create();
    static boost::intrusive_ptr<IFormatSettings> CreateBase();

    JpegFormatSettings(const JpegFormatSettings& other);
    JpegFormatSettings(JpegFormatSettings&& other) noexcept;
    JpegFormatSettings& operator=(const JpegFormatSettings& other);
    JpegFormatSettings& operator=(JpegFormatSettings&& other) noexcept;
    ~JpegFormatSettings() override;

    int GetQuality() const;
    void SetQuality(int quality);

    void UpdateFormatCodec(boost::intrusive_ptr<Conf::IFormatCodecVideo>& codec) const override;
    void SetDefaultValue(const std::string& formatName) override;
    boost::intrusive_ptr<IFormatSettings> Clone() const override;
    bool operator==(const IFormatSettings& other) const override;
    bool operator<(const IFormatSettings& other) const override;

    const std::string& GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const ISerializer>& serializer) override;

protected:
    JpegFormatSettings();

private:
    RefCountImpl m_refCount;
    int m_quality;
};

} // namespace Orvane::PhotoUtil
