#include "Applications/PhotoCore/CoreSettings/EffectsSettingsPackage.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore {

EffectsSettingsPackage::EffectsSettingsPackage() = default;

EffectsSettingsPackage::EffectsSettingsPackage(const EffectsSettingsPackage& other) = default;
EffectsSettingsPackage& EffectsSettingsPackage::operator=(const EffectsSettingsPackage& other) = default;
EffectsSettingsPackage::~EffectsSettingsPackage() = default;

void EffectsSettingsPackage::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    using Keys = SettingsKeys::Package;
    serializer->Set(Keys::NAME, m_packageName);
    serializer->Set(Keys::INDEX, m_packageIndex);
    serializer->Set(Keys::PRESET_NAME, m_presetName);
    serializer->Set(Keys::PRESET_GROUP_INDEX, m_presetGroupIndex);
    serializer->Set(Keys::DRAWING_TOOL, m_drawingToolName);
    serializer->Set(Keys::EFFECT_INDEX, m_effectIndex);
    serializer->Set(Keys::BLEND_SOURCE, m_blendSource);
    ToolsId::Serialize(serializer);
}

void EffectsSettingsPackage::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    using Keys = SettingsKeys::Package;
    m_packageName = serializer->Get(Keys::NAME, m_packageName);
    m_packageIndex = serializer->Get(Keys::INDEX, m_packageIndex);
    m_presetName = serializer->Get(Keys::PRESET_NAME, m_presetName);
    m_presetGroupIndex = serializer->Get(Keys::PRESET_GROUP_INDEX, m_presetGroupIndex);
    m_drawingToolName = serializer->Get(Keys::DRAWING_TOOL, m_drawingToolName);
    m_effectIndex = serializer->Get(Keys::EFFECT_INDEX, m_effectIndex);
    m_blendSource = serializer->Get(Keys::BLEND_SOURCE, m_blendSource);
    ToolsId::Deserialize(serializer);
}

} // namespace Orvane::PhotoCore
