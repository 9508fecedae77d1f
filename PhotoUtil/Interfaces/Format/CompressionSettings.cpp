#include "PhotoUtil/Interfaces/Format/CompressionSettings.h"

namespace Orvane::PhotoUtil {

CompressionSettings::CompressionSettings() = default;

CompressionSettings::CompressionSettings(const CompressionSettings& other)
    : IRefCountable(other), ISerializableBase(other), IFormatSettings(other), TiffFormatSettingsBase(other)
{
}

CompressionSettings::CompressionSettings(CompressionSettings&& other) noexcept
    : IRefCountable(other), ISerializableBase(other), IFormatSettings(other), TiffFormatSettingsBase(std::move(other))
{
}

CompressionSettings& CompressionSettings::operator=(const CompressionSettings& other)
{
    TiffFormatSettingsBase::operator=(other);
    return *this;
}

CompressionSettings& CompressionSettings::operator=(CompressionSettings&& other) noexcept
{
    TiffFormatSettingsBase::operator=(std::move(other));
    return *this;
}

CompressionSettings::~CompressionSettings() = default;

boost::intrusive_ptr<CompressionSettings> CompressionSettings::Create()
{
    return boost::intrusive_ptr<CompressionSettings>(new CompressionSettings());
}

boost::intrusive_ptr<IFormatSettings> CompressionSettings::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<IFormatSettings> CompressionSettings::Clone() const
{
    return boost::intrusive_ptr<IFormatSettings>(new CompressionSettings(*this));
}

const std::string& CompressionSettings::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoUtil
