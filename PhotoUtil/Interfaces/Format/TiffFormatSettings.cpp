#include "PhotoUtil/Interfaces/Format/TiffFormatSettings.h"

namespace Orvane::PhotoUtil {

TiffFormatSettings::TiffFormatSettings() = default;

TiffFormatSettings::TiffFormatSettings(const TiffFormatSettings& other)
    : IRefCountable(other), ISerializableBase(other), IFormatSettings(other), TiffFormatSettingsBase(other)
{
}

TiffFormatSettings::TiffFormatSettings(TiffFormatSettings&& other) noexcept
    : IRefCountable(other), ISerializableBase(other), IFormatSettings(other), TiffFormatSettingsBase(std::move(other))
{
}

TiffFormatSettings& TiffFormatSettings::operator=(const TiffFormatSettings& other)
{
    TiffFormatSettingsBase::operator=(other);
    return *this;
}

TiffFormatSettings& TiffFormatSettings::operator=(TiffFormatSettings&& other) noexcept
{
    TiffFormatSettingsBase::operator=(std::move(other));
    return *this;
}

TiffFormatSettings::~TiffFormatSettings() = default;

boost::intrusive_ptr<TiffFormatSettings> TiffFormatSettings::Create()
{
    return boost::intrusive_ptr<TiffFormatSettings>(new TiffFormatSettings());
}

boost::intrusive_ptr<IFormatSettings> TiffFormatSettings::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<IFormatSettings> TiffFormatSettings::Clone() const
{
    return boost::intrusive_ptr<IFormatSettings>(new TiffFormatSettings(*this));
}

const std::string& TiffFormatSettings::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoUtil
