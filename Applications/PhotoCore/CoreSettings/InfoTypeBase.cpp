#include "Applications/PhotoCore/CoreSettings/InfoTypeBase.h"

#include "Applications/PhotoCore/Core/IsNearlyEqual.h"
#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore {

using SerializeNames::Keys;

InfoTypeBase::InfoTypeBase() = default;
InfoTypeBase::InfoTypeBase(const InfoTypeBase& other) = default;
InfoTypeBase::InfoTypeBase(InfoTypeBase&& other) noexcept = default;
InfoTypeBase& InfoTypeBase::operator=(const InfoTypeBase& other) = default;
InfoTypeBase& InfoTypeBase::operator=(InfoTypeBase&& other) noexcept = default;
InfoTypeBase::~InfoTypeBase() = default;

void InfoTypeBase::Reset()
{
    index = -1;
    visible = true;
    saved = false;
    zValue = 0.0;
    toolId = IToolsId::NONE;
    presetId.clear();
}

void InfoTypeBase::SetSaved(bool isSaved)
{
    saved = isSaved;
}

bool InfoTypeBase::operator==(const InfoTypeBase& other) const
{
    return visible == other.visible && presetId == other.presetId && IsNearlyEqual(zValue, other.zValue);
}

bool InfoTypeBase::operator!=(const InfoTypeBase& other) const
{
    return !(*this == other);
}

void InfoTypeBase::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    if (index != -1)
        serializer->Set(Keys::INDEX, index);
    if (!visible)
        serializer->Set(Keys::VISIBLE, visible);
    if (saved)
        serializer->Set(Keys::SAVED, saved);
    if (toolId != IToolsId::NONE)
        serializer->Set(Keys::INFO_TYPE_BASE_TOOL_NAME, IToolsId::GetToolName(toolId));
    if (!IsNearlyEqual(zValue, 0.0))
        serializer->Set(Keys::Z_VALUE, zValue);
    if (changeType != 0)
        serializer->Set(Keys::CHANGE_TYPE, changeType);
    serializer->Set(Keys::PRESET_ID, presetId);
}

void InfoTypeBase::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    index = serializer->Get(Keys::INDEX, index);
    visible = serializer->Get(Keys::VISIBLE, visible);
    saved = serializer->Get(Keys::SAVED, saved);
    toolId = IToolsId::GetToolID(serializer->Get(Keys::INFO_TYPE_BASE_TOOL_NAME, IToolsId::GetToolName(toolId)));
    presetId = serializer->Get(Keys::PRESET_ID, presetId);
    zValue = serializer->Get(Keys::Z_VALUE, zValue);
    changeType = serializer->Get(Keys::CHANGE_TYPE, changeType);
}

} // namespace Orvane::PhotoCore
