#include "Applications/PhotoCore/CoreSettings/HelperSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore {

HelperSettings::HelperSettings() = default;
HelperSettings::HelperSettings(const HelperSettings& other) = default;
HelperSettings& HelperSettings::operator=(const HelperSettings& other) = default;
HelperSettings::~HelperSettings() = default;

void HelperSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    using Keys = SettingsKeys::Helper;
    serializer->Set(Keys::UNDO_SET, m_undoSet);
    serializer->Set(Keys::FRAME_INDEX, m_frameIndex);
    serializer->Set(Keys::APPLY_MODE, static_cast<int>(m_applyMode));
    serializer->Set(Keys::MAX_WIDTH, m_maxWidth);
    serializer->Set(Keys::MAX_HEIGHT, m_maxHeight);
}

void HelperSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    using Keys = SettingsKeys::Helper;
    m_undoSet = serializer->Get(Keys::UNDO_SET, m_undoSet);
    m_frameIndex = serializer->Get(Keys::FRAME_INDEX, m_frameIndex);
    m_applyMode = serializer->Get(Keys::APPLY_MODE, static_cast<int>(m_applyMode));
    m_maxWidth = serializer->Get(Keys::MAX_WIDTH, m_maxWidth);
    m_maxHeight = serializer->Get(Keys::MAX_HEIGHT, m_maxHeight);
}

} // namespace Orvane::PhotoCore
