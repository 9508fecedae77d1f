#include "PhotoUtil/Interfaces/Format/JpegFormatSettings.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "PhotoUtil/Interfaces/Format/Details/ApplicationSettings.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PrefStoreManager/IApplicationSettingsManager.h"
#include "XylProperty/Property.h"

namespace Orvane::PhotoUtil {

JpegFormatSettings::JpegFormatSettings() : m_quality(Settings::SaveOptions::Jpeg::VAL_QUALITY_DEFAULT)
{
}

JpegFormatSettings::JpegFormatSettings(const JpegFormatSettings& other)
    : IRefCountable(other), ISerializableBase(other), IFormatSettings(other), m_quality(other.m_quality)
{
}

JpegFormatSettings::JpegFormatSettings(JpegFormatSettings&& other) noexcept
    : IRefCountable(other), ISerializableBase(other), IFormatSettings(other), m_quality(other.m_quality)
{
}

JpegFormatSettings& JpegFormatSettings::operator=(const JpegFormatSettings& other)
{
    m_quality = other.m_quality;
    return *this;
}

JpegFormatSettings& JpegFormatSettings::operator=(JpegFormatSettings&& other) noexcept
{
    m_quality = other.m_quality;
    return *this;
}

JpegFormatSettings::~JpegFormatSettings() = default;

boost::intrusive_ptr<JpegFormatSettings> JpegFormatSettings::Create()
{
    return boost::intrusive_ptr<JpegFormatSettings>(new JpegFormatSettings());
}

boost::intrusive_ptr<IFormatSettings> JpegFormatSettings::CreateBase()
{
    return Create();
}

int JpegFormatSettings::GetQuality() const
{
    return m_quality;
}

void JpegFormatSettings::SetQuality(int quality)
{
    m_quality = quality;
}

void JpegFormatSettings::UpdateFormatCodec(boost::intrusive_ptr<Conf::IFormatCodecVideo>& codec) const
{
    Core::Property parameters = codec->GetParameters();
    parameters.SetChild(Conf::IFormatCodec::TAG_QUALITY, m_quality);
    codec->SetParameters(parameters);
}

void JpegFormatSettings::SetDefaultValue(const std::string& formatName)
{
    const std::shared_ptr<App::IApplicationSettingsManager> settings = GetApplicationSettings();
    if (!settings)
        return;
    const std::string key = Settings::Name(formatName, Conf::IFormatCodec::TAG_QUALITY, Settings::FORMAT_SAVE_SETTINGS);
    m_quality = static_cast<int>(settings->GetInt64(key, m_quality));
}

boost::intrusive_ptr<IFormatSettings> JpegFormatSettings::Clone() const
{
    return boost::intrusive_ptr<IFormatSettings>(new JpegFormatSettings(*this));
}

bool JpegFormatSettings::operator==(const IFormatSettings& other) const
{
    if (other.GetClassId() != CLASS_ID)
        return false;
    const auto* jpeg = dynamic_cast<const JpegFormatSettings*>(&other);
    return jpeg != nullptr && jpeg->m_quality == m_quality;
}

bool JpegFormatSettings::operator<(const IFormatSettings& other) const
{
    const std::string& otherId = other.GetClassId();
    if (otherId != CLASS_ID)
        return CLASS_ID < otherId;
    const auto* jpeg = dynamic_cast<const JpegFormatSettings*>(&other);
    return jpeg != nullptr && m_quality < jpeg->m_quality;
}

const std::string& JpegFormatSettings::GetClassId() const
{
    return CLASS_ID;
}

void JpegFormatSettings::Serialize(const boost::intrusive_ptr<ISerializer>& serializer) const
{
    serializer->Set(Conf::IFormatCodec::TAG_QUALITY, m_quality);
}

void JpegFormatSettings::Deserialize(const boost::intrusive_ptr<const ISerializer>& serializer)
{
    m_quality = serializer->Get(Conf::IFormatCodec::TAG_QUALITY, m_quality);
}

} // namespace Orvane::PhotoUtil
