#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore {

SettingsCore::SettingsCore() = default;

SettingsCore::SettingsCore(const boost::intrusive_ptr<const IEffectSettings>& effect)
{
    m_effects.Effects().push_back(effect->Clone());
}

SettingsCore::SettingsCore(const boost::intrusive_ptr<IEffectSettings>& effect)
{
    m_effects.Effects().push_back(effect);
}

SettingsCore::SettingsCore(const SettingsCore& other)
    : PhotoUtil::ISerializableBase(other),
      PhotoUtil::ISerializable(other),
      m_passThrough(other.m_passThrough),
      m_effects(other.m_effects),
      m_general(other.m_general),
      m_background(other.m_background ? other.m_background->Clone() : nullptr),
      m_customFrame(other.m_customFrame ? other.m_customFrame->Clone() : nullptr)
{
}

SettingsCore& SettingsCore::operator=(const SettingsCore& other)
{
    if (this == &other)
        return *this;
    // Everything that can throw comes first, so that a failure leaves this
    // state whole.
    EffectsSettings effects(other.m_effects);
    boost::intrusive_ptr<BackgroundSettings> background = other.m_background ? other.m_background->Clone() : nullptr;
    boost::intrusive_ptr<CustomFrameSettings> customFrame =
        other.m_customFrame ? other.m_customFrame->Clone() : nullptr;
    m_passThrough = other.m_passThrough;
    m_general = other.m_general;
    m_effects = effects;
    m_background.swap(background);
    m_customFrame.swap(customFrame);
    return *this;
}

SettingsCore::~SettingsCore() = default;

void SettingsCore::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    using Keys = SettingsKeys::State;
    serializer->Set(Keys::PASS_THROUGH, m_passThrough);
    serializer->Set(Keys::EFFECTS, m_effects);
    serializer->Set(Keys::GENERAL_FRAME, m_general);
    if (m_background)
        serializer->Set(Keys::BACKGROUND, *m_background);
    if (m_customFrame)
        serializer->Set(Keys::CUSTOM_FRAME, *m_customFrame);
}

void SettingsCore::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    using Keys = SettingsKeys::State;
    serializer->Get(Keys::PASS_THROUGH, m_passThrough);
    serializer->Get(Keys::EFFECTS, m_effects);
    serializer->Get(Keys::GENERAL_FRAME, m_general);
    if (serializer->HasKey(Keys::BACKGROUND)) {
        m_background = new BackgroundSettings;
        serializer->Get(Keys::BACKGROUND, *m_background);
    }
    if (serializer->HasKey(Keys::CUSTOM_FRAME)) {
        m_customFrame = new CustomFrameSettings;
        serializer->Get(Keys::CUSTOM_FRAME, *m_customFrame);
    }
}

} // namespace Orvane::PhotoCore
