#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackage.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore {

SettingsPainterEffectsPackage::SettingsPainterEffectsPackage() = default;
SettingsPainterEffectsPackage::SettingsPainterEffectsPackage(const SettingsPainterEffectsPackage& other) = default;
SettingsPainterEffectsPackage&
SettingsPainterEffectsPackage::operator=(const SettingsPainterEffectsPackage& other) = default;
SettingsPainterEffectsPackage::~SettingsPainterEffectsPackage() = default;

const std::string& SettingsPainterEffectsPackage::GetPackageName() const
{
    return m_packageName;
}

void SettingsPainterEffectsPackage::SetPackageName(const std::string& name)
{
    if (&name != &m_packageName)
        m_packageName = name;
}

const std::string& SettingsPainterEffectsPackage::GetPresetName() const
{
    return m_presetName;
}

void SettingsPainterEffectsPackage::SetPresetName(const std::string& name)
{
    if (&name != &m_presetName)
        m_presetName = name;
}

unsigned int SettingsPainterEffectsPackage::GetPresetGroupIndex() const
{
    return m_presetGroupIndex;
}

void SettingsPainterEffectsPackage::SetPresetGroupIndex(unsigned int index)
{
    m_presetGroupIndex = index;
}

bool SettingsPainterEffectsPackage::GetIsNeedRestoreAlpha() const
{
    return m_needRestoreAlpha;
}

void SettingsPainterEffectsPackage::SetIsNeedRestoreAlpha(bool restore)
{
    m_needRestoreAlpha = restore;
}

bool SettingsPainterEffectsPackage::GetInvertFrames() const
{
    return m_invertFrames;
}

void SettingsPainterEffectsPackage::SetInvertFrames(bool invert)
{
    m_invertFrames = invert;
}

bool SettingsPainterEffectsPackage::GetResetBasicFrameIndex() const
{
    return m_resetBasicFrameIndex;
}

void SettingsPainterEffectsPackage::SetResetBasicFrameIndex(bool reset) const
{
    m_resetBasicFrameIndex = reset;
}

const Proc::CropInfo& SettingsPainterEffectsPackage::GetROI() const
{
    return m_roi;
}

void SettingsPainterEffectsPackage::SetROI(const Proc::CropInfo& roi)
{
    m_roi = roi;
}

void SettingsPainterEffectsPackage::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainter::Serialize(serializer);
    serializer->Set(SettingsKeys::Painter::PACKAGE_NAME, m_packageName);
    serializer->Set(SettingsKeys::Painter::PACKAGE_PRESET_NAME, m_presetName);
    serializer->Set(SettingsKeys::Painter::PACKAGE_PRESET_GROUP_INDEX, m_presetGroupIndex);
    serializer->Set(SettingsKeys::Painter::PACKAGE_RESTORE_ALPHA, m_needRestoreAlpha);
    serializer->Set(SettingsKeys::Painter::PACKAGE_INVERT_FRAMES, m_invertFrames);
}

void SettingsPainterEffectsPackage::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainter::Deserialize(serializer);
    m_packageName = serializer->Get(SettingsKeys::Painter::PACKAGE_NAME, m_packageName);
    m_presetName = serializer->Get(SettingsKeys::Painter::PACKAGE_PRESET_NAME, m_presetName);
    m_presetGroupIndex = serializer->Get(SettingsKeys::Painter::PACKAGE_PRESET_GROUP_INDEX, m_presetGroupIndex);
    m_needRestoreAlpha = serializer->Get(SettingsKeys::Painter::PACKAGE_RESTORE_ALPHA, m_needRestoreAlpha);
    m_invertFrames = serializer->Get(SettingsKeys::Painter::PACKAGE_INVERT_FRAMES, m_invertFrames);
}

} // namespace Orvane::PhotoCore
