#include "PhotoUtil/Config/PresetConfig.h"

#include "App/Application/Application.h"
#include "PhotoUtil/Config/Details/StructureError.h"
#include "PhotoUtil/Config/IParserConfigGroup.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializableBase.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerString.h"
#include "PrefStoreManager/IApplicationSettingsManager.h"
#include <exception>

#include <glog/logging.h>

#include <QCoreApplication>

#include <cstdint>
#include <memory>
#include <vector>

namespace Orvane::PhotoUtil::Config {

namespace {

const std::string kSettingsEditors = "settingsEditors";
const std::string kCustomPresets = "customPresets";

std::string CustomPresetsKey(const std::string& name)
{
    return Settings::Name(kCustomPresets, std::string(), name);
}

std::shared_ptr<App::IApplicationSettingsManager> SettingsManager()
{
    if (auto* application = qobject_cast<App::Application*>(QCoreApplication::instance()))
        return application->GetSettingsManager();
    return nullptr;
}

} // namespace

PresetConfig::PresetConfig(const std::string& name) : m_name(name)
{
}

PresetConfig::PresetConfig(const PresetConfig&) = default;
PresetConfig::PresetConfig(PresetConfig&&) noexcept = default;
PresetConfig& PresetConfig::operator=(const PresetConfig&) = default;
PresetConfig& PresetConfig::operator=(PresetConfig&&) noexcept = default;
PresetConfig::~PresetConfig() = default;

void PresetConfig::LoadVersion(IParserConfigBase& target, const boost::intrusive_ptr<ISerializer>& root,
                               int version) const
{
    if (version != 0)
        ThrowStructureError("Unknown schema version of config", false);
    if (!root->HasKey(kSettingsEditors))
        ThrowStructureError("Preset config is invalid.", false);
    auto& groupTarget = dynamic_cast<IParserConfigGroup&>(target);

    // The whole file is checked before the target hears of it: a file
    // rejected here leaves the target as it was for the installed copy.
    CheckGroups(*root);

    const boost::intrusive_ptr<const ISerializer> constRoot = root;
    groupTarget.ParseAdditionalInfo(constRoot->GetCollection(kSettingsEditors));
    BaseConfig::LoadVersion(target, root, 0);

    std::string text;
    if (const auto settings = SettingsManager()) {
        const std::vector<uint8_t> stored = settings->GetByteArray(CustomPresetsKey(m_name), {});
        text.assign(stored.begin(), stored.end());
    }
    // The groups are delivered by now: unreadable custom presets must not fail
    // the attempt, or the installed copy would deliver the groups once more.
    bool readable = true;
    try {
        const boost::intrusive_ptr<const ISerializer> custom = SerializerString::Create(text);
        groupTarget.ParseAdditionalInfo(custom);
    } catch (const std::exception& e) {
        VLOG(20) << "Error while loading custom presets:" << e.what();
        readable = false;
    }
    if (!readable) {
        // A serializer over an empty modifiable text reads nothing: an empty
        // node for sure, where parsing an empty text might raise.
        std::string empty;
        groupTarget.ParseAdditionalInfo(boost::intrusive_ptr<const ISerializer>(SerializerString::Create(empty)));
    }
}

void PresetConfig::ParseGroupImpl(IParserConfigGroup& target, const std::string& groupName,
                                  const boost::intrusive_ptr<const ISerializer>& group) const
{
    target.ParseGroup(groupName, group->GetCollection(Settings::ConfigData::ITEMS), group);
}

void PresetConfig::SavePresetsInfo(const std::string& name, const ISerializableBase& presets)
{
    const auto settings = SettingsManager();
    if (!settings) {
        LOG(ERROR) << "No settings manager: the custom presets of \"" << name << "\" are not stored";
        return;
    }
    std::string text;
    {
        const boost::intrusive_ptr<ISerializer> serializer = SerializerString::Create(text);
        presets.Serialize(serializer);
    }
    if (text.empty())
        return;
    settings->SetByteArray(CustomPresetsKey(name), std::vector<uint8_t>(text.begin(), text.end()));
}

} // namespace Orvane::PhotoUtil::Config
