#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore {

MaskInfo::MaskInfoEx::MaskInfoEx(const Blender::IBlender::Initializer& initializer) : blenderInitializer(initializer)
{
}

MaskInfo::MaskInfoEx::MaskInfoEx(const boost::intrusive_ptr<const ISettingsPainter>& painter,
                                 const Blender::IBlender::Initializer& initializer)
    : painterSettings(painter), blenderInitializer(initializer)
{
}

MaskInfo::MaskInfoEx::MaskInfoEx(const MaskInfoEx& other) = default;
MaskInfo::MaskInfoEx::MaskInfoEx(MaskInfoEx&& other) noexcept = default;
MaskInfo::MaskInfoEx& MaskInfo::MaskInfoEx::operator=(const MaskInfoEx& other) = default;
MaskInfo::MaskInfoEx& MaskInfo::MaskInfoEx::operator=(MaskInfoEx&& other) noexcept = default;
MaskInfo::MaskInfoEx::~MaskInfoEx() = default;

void MaskInfo::MaskInfoEx::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    if (painterSettings)
        serializer->Set(SettingsKeys::Mask::PAINTER, *painterSettings);
    serializer->Set(SettingsKeys::Mask::BLENDER, blenderInitializer);
}

void MaskInfo::MaskInfoEx::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    if (const boost::intrusive_ptr<const PhotoUtil::ISerializer> child =
            serializer->GetChild(SettingsKeys::Mask::PAINTER)) {
        const boost::intrusive_ptr<ISettingsPainter> painter =
            ISettingsPainter::CreatePainterSettings(child->GetName());
        serializer->Get(SettingsKeys::Mask::PAINTER, *painter);
        painterSettings = painter;
    }
    serializer->Get(SettingsKeys::Mask::BLENDER, blenderInitializer);
}

MaskInfo::MaskInfo() = default;

MaskInfo::MaskInfo(const Proc::CropInfo& box, const MaskInfoEx& infoEx) : crop(box), ex(infoEx)
{
}

MaskInfo::MaskInfo(const MaskInfo& other) = default;
MaskInfo::MaskInfo(MaskInfo&& other) noexcept = default;
MaskInfo& MaskInfo::operator=(const MaskInfo& other) = default;
MaskInfo& MaskInfo::operator=(MaskInfo&& other) noexcept = default;
MaskInfo::~MaskInfo() = default;

void MaskInfo::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set(SettingsKeys::Mask::LEFT, crop.left);
    serializer->Set(SettingsKeys::Mask::RIGHT, crop.right);
    serializer->Set(SettingsKeys::Mask::TOP, crop.top);
    serializer->Set(SettingsKeys::Mask::BOTTOM, crop.bottom);
    serializer->Set(SettingsKeys::Mask::INFO_EX, ex);
}

void MaskInfo::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    crop.left = serializer->Get(SettingsKeys::Mask::LEFT, crop.left);
    crop.right = serializer->Get(SettingsKeys::Mask::RIGHT, crop.right);
    crop.top = serializer->Get(SettingsKeys::Mask::TOP, crop.top);
    crop.bottom = serializer->Get(SettingsKeys::Mask::BOTTOM, crop.bottom);
    serializer->Get(SettingsKeys::Mask::INFO_EX, ex);
}

} // namespace Orvane::PhotoCore
