#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Details/EffectListNesting.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"
#include "ConfBridge/ImplNames.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

#include <glog/logging.h>

namespace Orvane::PhotoCore {

namespace {

template <class List>
void SerializeList(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer, const std::string& key,
                   const List& list)
{
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> collection = serializer->CreateCollection(key);
    for (const auto& effect : list) {
        if (!effect) {
            LOG(ERROR) << "A null effect in the list \"" << key << "\" is not stored";
            continue;
        }
        collection->Set(IEffectSettings::EFFECT, *effect);
    }
}

} // namespace

EffectSettings::EffectSettings() : m_implName(Proc::ImplNames::DEFAULT)
{
}
EffectSettings::EffectSettings(const EffectSettings& other) = default;
EffectSettings& EffectSettings::operator=(const EffectSettings& other) = default;
EffectSettings::~EffectSettings() = default;

const std::string& EffectSettings::GetImplName() const
{
    return m_implName;
}

const HelperSettings& EffectSettings::GetHelperSettings() const
{
    return m_helperSettings;
}

HelperSettings& EffectSettings::HelperSetting()
{
    return m_helperSettings;
}

bool EffectSettings::IsAdditive() const
{
    return false;
}

bool EffectSettings::IsEmpty() const
{
    return false;
}

void EffectSettings::SetImplName(const std::string& name)
{
    m_implName = name;
}

void EffectSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set(IMPL_NAME, m_implName);
    serializer->Set(HELPER_SETTINGS, m_helperSettings);
}

void EffectSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    m_implName = serializer->Get(IMPL_NAME, m_implName);
    serializer->Get(HELPER_SETTINGS, m_helperSettings);
}

void EffectSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer, const std::string& key,
                               const std::vector<boost::intrusive_ptr<IEffectSettings>>& list)
{
    SerializeList(serializer, key, list);
}

void EffectSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer, const std::string& key,
                               const std::vector<boost::intrusive_ptr<const IEffectSettings>>& list)
{
    SerializeList(serializer, key, list);
}

void EffectSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer,
                                 const std::string& key, std::vector<boost::intrusive_ptr<IEffectSettings>>& list)
{
    list.clear();
    const EffectListNesting level;
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> collection = serializer->GetCollection(key);
    if (!collection)
        return;
    const uint64_t count = collection->Count();
    for (uint64_t i = 0; i < count; ++i) {
        const boost::intrusive_ptr<const PhotoUtil::ISerializer> item = collection->GetItem(i);
        const boost::intrusive_ptr<const PhotoUtil::ISerializer> node = item->GetChild(EFFECT);
        if (!node) {
            LOG(ERROR) << "Item " << i << " of the effect list \"" << key << "\" holds no effect";
            continue;
        }
        const boost::intrusive_ptr<IEffectSettings> effect = CreateEffectSettings(node->GetName());
        item->Get(EFFECT, *effect);
        list.push_back(effect);
    }
}

const Proc::Settings* EffectSettings::FindParameters(const IEffectSettings& effect)
{
    if (const auto* simple = dynamic_cast<const EffectSettingsSimple*>(&effect))
        return simple->m_parameters.get();
    return &effect.GetEffectSettings();
}

} // namespace Orvane::PhotoCore
