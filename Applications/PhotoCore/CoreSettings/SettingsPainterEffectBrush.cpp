#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBrush.h"
#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore {

SettingsPainterEffectBrush::SettingsPainterEffectBrush() = default;
SettingsPainterEffectBrush::SettingsPainterEffectBrush(const SettingsPainterEffectBrush& other) = default;
SettingsPainterEffectBrush& SettingsPainterEffectBrush::operator=(const SettingsPainterEffectBrush& other) = default;
SettingsPainterEffectBrush::~SettingsPainterEffectBrush() = default;

boost::intrusive_ptr<SettingsPainterEffectBrush> SettingsPainterEffectBrush::Create()
{
    return boost::intrusive_ptr<SettingsPainterEffectBrush>(new SettingsPainterEffectBrush());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterEffectBrush::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterEffectBrush::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterEffectBrush(*this));
}

const std::string& SettingsPainterEffectBrush::GetClassId() const
{
    return CLASS_ID;
}

const std::string& SettingsPainterEffectBrush::GetPackageName() const
{
    return m_packageName;
}

void SettingsPainterEffectBrush::SetPackageName(const std::string& value)
{
    m_packageName = value;
}

const std::string& SettingsPainterEffectBrush::GetPresetName() const
{
    return m_presetName;
}

void SettingsPainterEffectBrush::SetPresetName(const std::string& value)
{
    m_presetName = value;
}

unsigned int SettingsPainterEffectBrush::GetPackageIndex() const
{
    return m_packageIndex;
}

void SettingsPainterEffectBrush::SetPackageIndex(unsigned int value)
{
    m_packageIndex = value;
}

bool SettingsPainterEffectBrush::GetApplyLocal() const
{
    return m_applyLocal;
}

void SettingsPainterEffectBrush::SetApplyLocal(bool value)
{
    m_applyLocal = value;
}

bool SettingsPainterEffectBrush::GetSingleEffect() const
{
    return m_singleEffect;
}

void SettingsPainterEffectBrush::SetSingleEffect(bool value)
{
    m_singleEffect = value;
}

void SettingsPainterEffectBrush::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainter::Serialize(serializer);
    serializer->Set(SettingsKeys::Painter::EFFECT_BRUSH_PACKAGE_NAME, m_packageName);
    serializer->Set(SettingsKeys::Painter::EFFECT_BRUSH_PRESET_NAME, m_presetName);
    serializer->Set(SettingsKeys::Painter::EFFECT_BRUSH_PACKAGE_INDEX, m_packageIndex);
    serializer->Set(SettingsKeys::Painter::EFFECT_BRUSH_APPLY_LOCAL, m_applyLocal);
    serializer->Set(SettingsKeys::Painter::EFFECT_BRUSH_SINGLE_EFFECT, m_singleEffect);
}

void SettingsPainterEffectBrush::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainter::Deserialize(serializer);
    m_packageName = serializer->Get(SettingsKeys::Painter::EFFECT_BRUSH_PACKAGE_NAME, m_packageName);
    m_presetName = serializer->Get(SettingsKeys::Painter::EFFECT_BRUSH_PRESET_NAME, m_presetName);
    m_packageIndex = serializer->Get(SettingsKeys::Painter::EFFECT_BRUSH_PACKAGE_INDEX, m_packageIndex);
    m_applyLocal = serializer->Get(SettingsKeys::Painter::EFFECT_BRUSH_APPLY_LOCAL, m_applyLocal);
    m_singleEffect = serializer->Get(SettingsKeys::Painter::EFFECT_BRUSH_SINGLE_EFFECT, m_singleEffect);
}

} // namespace Orvane::PhotoCore
