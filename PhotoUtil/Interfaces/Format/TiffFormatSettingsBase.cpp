#include "PhotoUtil/Interfaces/Format/TiffFormatSettingsBase.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "PhotoUtil/Interfaces/Format/Details/ApplicationSettings.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PrefStoreManager/IApplicationSettingsManager.h"
#include "XylProperty/Property.h"

#include <utility>

namespace Orvane::PhotoUtil {

namespace {

const std::string& AlgorithmKey()
{
    return Settings::SaveOptions::Tiff::TAG_COMPRESSION_ALGORITHM;
}

} // namespace

TiffFormatSettingsBase::TiffFormatSettingsBase()
    : compressionAlgorithm(Settings::SaveOptions::Tiff::VAL_COMPRESSION_ALGORITHM_DEFAULT)
{
}

TiffFormatSettingsBase::TiffFormatSettingsBase(const TiffFormatSettingsBase& other)
    : IRefCountable(other),
      ISerializableBase(other),
      IFormatSettings(other),
      compressionAlgorithm(other.compressionAlgorithm)
{
}

TiffFormatSettingsBase::TiffFormatSettingsBase(TiffFormatSettingsBase&& other) noexcept
    : IRefCountable(other),
      ISerializableBase(other),
      IFormatSettings(other),
      compressionAlgorithm(std::move(other.compressionAlgorithm))
{
}

TiffFormatSettingsBase& TiffFormatSettingsBase::operator=(const TiffFormatSettingsBase& other)
{
    compressionAlgorithm = other.compressionAlgorithm;
    return *this;
}

TiffFormatSettingsBase& TiffFormatSettingsBase::operator=(TiffFormatSettingsBase&& other) noexcept
{
    compressionAlgorithm = std::move(other.compressionAlgorithm);
    return *this;
}

TiffFormatSettingsBase::~TiffFormatSettingsBase() = default;

void TiffFormatSettingsBase::UpdateFormatCodec(boost::intrusive_ptr<Conf::IFormatCodecVideo>& codec) const
{
    Core::Property options = codec->GetPrivateOptions();
    options.SetChild(AlgorithmKey(), compressionAlgorithm);
    codec->SetPrivateOptions(options);
}

void TiffFormatSettingsBase::SetDefaultValue(const std::string& formatName)
{
    const std::shared_ptr<App::IApplicationSettingsManager> settings = GetApplicationSettings();
    if (!settings)
        return;
    const std::string key = Settings::Name(formatName, AlgorithmKey(), Settings::FORMAT_SAVE_SETTINGS);
    compressionAlgorithm = settings->GetString(key, compressionAlgorithm);
}

bool TiffFormatSettingsBase::CopyFromReplacement(const boost::intrusive_ptr<IFormatSettings>& other)
{
    const auto* tiff = dynamic_cast<const TiffFormatSettingsBase*>(other.get());
    if (tiff == nullptr)
        return false;
    compressionAlgorithm = tiff->compressionAlgorithm;
    return true;
}

bool TiffFormatSettingsBase::operator==(const IFormatSettings& other) const
{
    if (other.GetClassId() != GetClassId())
        return false;
    const auto* tiff = dynamic_cast<const TiffFormatSettingsBase*>(&other);
    return tiff != nullptr && tiff->compressionAlgorithm == compressionAlgorithm;
}

bool TiffFormatSettingsBase::operator<(const IFormatSettings& other) const
{
    const std::string& ownId = GetClassId();
    const std::string& otherId = other.GetClassId();
    if (otherId != ownId)
        return ownId < otherId;
    const auto* tiff = dynamic_cast<const TiffFormatSettingsBase*>(&other);
    return tiff != nullptr && compressionAlgorithm < tiff->compressionAlgorithm;
}

void TiffFormatSettingsBase::Serialize(const boost::intrusive_ptr<ISerializer>& serializer) const
{
    serializer->Set(AlgorithmKey(), compressionAlgorithm);
}

void TiffFormatSettingsBase::Deserialize(const boost::intrusive_ptr<const ISerializer>& serializer)
{
    compressionAlgorithm = serializer->Get(AlgorithmKey(), compressionAlgorithm);
}

} // namespace Orvane::PhotoUtil
