#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageBlendSource.h"
#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore {

SettingsPainterEffectsPackageBlendSource::SettingsPainterEffectsPackageBlendSource() = default;
SettingsPainterEffectsPackageBlendSource::SettingsPainterEffectsPackageBlendSource(
    const SettingsPainterEffectsPackageBlendSource& other) = default;
SettingsPainterEffectsPackageBlendSource&
SettingsPainterEffectsPackageBlendSource::operator=(const SettingsPainterEffectsPackageBlendSource& other) = default;
SettingsPainterEffectsPackageBlendSource::~SettingsPainterEffectsPackageBlendSource() = default;

boost::intrusive_ptr<SettingsPainterEffectsPackageBlendSource> SettingsPainterEffectsPackageBlendSource::Create()
{
    return boost::intrusive_ptr<SettingsPainterEffectsPackageBlendSource>(
        new SettingsPainterEffectsPackageBlendSource());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterEffectsPackageBlendSource::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterEffectsPackageBlendSource::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterEffectsPackageBlendSource(*this));
}

const std::string& SettingsPainterEffectsPackageBlendSource::GetClassId() const
{
    return CLASS_ID;
}

SettingsPainterEffectsPackageBlendSource::MaskMode SettingsPainterEffectsPackageBlendSource::GetMaskMode() const
{
    return m_maskMode;
}

void SettingsPainterEffectsPackageBlendSource::SetMaskMode(MaskMode value)
{
    m_maskMode = value;
}

int SettingsPainterEffectsPackageBlendSource::GetBlendSource() const
{
    return m_blendSource;
}

void SettingsPainterEffectsPackageBlendSource::SetBlendSource(int value)
{
    m_blendSource = value;
}

void SettingsPainterEffectsPackageBlendSource::Serialize(
    const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainterEffectsPackage::Serialize(serializer);
    serializer->Set(SettingsKeys::Painter::BLEND_SOURCE_MASK_MODE, static_cast<int>(m_maskMode));
    serializer->Set(SettingsKeys::Painter::BLEND_SOURCE_VALUE, m_blendSource);
}

void SettingsPainterEffectsPackageBlendSource::Deserialize(
    const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainterEffectsPackage::Deserialize(serializer);
    m_maskMode = MaskMode(serializer->Get(SettingsKeys::Painter::BLEND_SOURCE_MASK_MODE, static_cast<int>(m_maskMode)));
    m_blendSource = serializer->Get(SettingsKeys::Painter::BLEND_SOURCE_VALUE, m_blendSource);
}

} // namespace Orvane::PhotoCore
