#include "Applications/PhotoCore/CoreSettings/PassThroughSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"
#include "ProcBridge/IImageMetadata.h"
#include "XylProperty/RatioFromDouble.h"

namespace Orvane::PhotoCore {

namespace {

// Resolutions are whole or simple fractions in practice; a denominator of
// 1000 keeps the stored ratio short and exact for them.
constexpr int64_t MAX_RESOLUTION_DENOMINATOR = 1000;

} // namespace

PassThroughSettings::PassThroughSettings() = default;

PassThroughSettings::PassThroughSettings(const PassThroughSettings& other)
    : IRefCountable(),
      PhotoUtil::ISerializableBase(other),
      PhotoUtil::ISerializable(other),
      m_resolution(other.m_resolution)
{
}

PassThroughSettings& PassThroughSettings::operator=(const PassThroughSettings& other)
{
    m_resolution = other.m_resolution;
    return *this;
}

PassThroughSettings::~PassThroughSettings() = default;

boost::intrusive_ptr<PassThroughSettings> PassThroughSettings::Clone() const
{
    return boost::intrusive_ptr<PassThroughSettings>(new PassThroughSettings(*this));
}

bool PassThroughSettings::IsEmpty() const
{
    return m_resolution >= -1.00001 && m_resolution <= -0.99999;
}

void PassThroughSettings::FillMetadataSettings(const boost::intrusive_ptr<Proc::IImageMetadata>& metadata) const
{
    if (!(m_resolution > 0.00001))
        return;
    const std::string text =
        Core::StringFromRatio(Core::RatioFromDoubleApprox(m_resolution, MAX_RESOLUTION_DENOMINATOR));
    using Metadata = Proc::IImageMetadata;
    metadata->SetValue(Metadata::EXIF, Metadata::BLOCK_IMAGE, Metadata::TAG_XRESOLUTION, text);
    metadata->SetValue(Metadata::EXIF, Metadata::BLOCK_IMAGE, Metadata::TAG_YRESOLUTION, text);
    metadata->SetValue(Metadata::EXIF, Metadata::BLOCK_IMAGE, Metadata::TAG_RESOLUTION_UOM,
                       Metadata::VAL_RESOLUTION_UOM_PPI);
}

void PassThroughSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set(SettingsKeys::Frame::RESOLUTION, m_resolution);
}

void PassThroughSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    m_resolution = serializer->Get(SettingsKeys::Frame::RESOLUTION, m_resolution);
}

} // namespace Orvane::PhotoCore
