#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"

#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

namespace Orvane::PhotoCore {

ShapeInfo::ShapeInfo() = default;

ShapeInfo::ShapeInfo(const ShapeInfoBase& shape) : m_impl(shape.Clone())
{
}

ShapeInfo::ShapeInfo(const boost::intrusive_ptr<const ShapeInfoBase>& shape) : m_impl(shape->Clone())
{
}

ShapeInfo::ShapeInfo(const ShapeInfo& other) : ISerializableBase(), m_impl(other.m_impl)
{
}

ShapeInfo::ShapeInfo(ShapeInfo&& other) noexcept : ISerializableBase(), m_impl(std::move(other.m_impl))
{
}

ShapeInfo& ShapeInfo::operator=(const ShapeInfo& other)
{
    m_impl = other.m_impl;
    return *this;
}

ShapeInfo& ShapeInfo::operator=(ShapeInfo&& other) noexcept
{
    m_impl = std::move(other.m_impl);
    return *this;
}

ShapeInfo::~ShapeInfo() = default;

bool ShapeInfo::operator==(const ShapeInfo& other) const
{
    return *m_impl == *other.m_impl;
}

bool ShapeInfo::operator!=(const ShapeInfo& other) const
{
    return !(*this == other);
}

ShapeInfo::operator bool() const
{
    return m_impl != nullptr;
}

boost::intrusive_ptr<ShapeInfoBase> ShapeInfo::operator->()
{
    return m_impl;
}

boost::intrusive_ptr<const ShapeInfoBase> ShapeInfo::operator->() const
{
    return m_impl;
}

ShapeInfoBase& ShapeInfo::GetImpl()
{
    return *m_impl;
}

const ShapeInfoBase& ShapeInfo::GetImpl() const
{
    return *m_impl;
}

ShapeInfo ShapeInfo::Crop(const Conf::FrameInfo& frame, const ROI& roi) const
{
    const boost::intrusive_ptr<ShapeInfoBase> copy = m_impl->Clone();
    copy->Crop(frame, roi);
    return Adopt(copy);
}

ShapeInfo ShapeInfo::Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame) const
{
    const boost::intrusive_ptr<ShapeInfoBase> copy = m_impl->Clone();
    copy->Resize(oldFrame, newFrame);
    return Adopt(copy);
}

ShapeInfo ShapeInfo::Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose) const
{
    const boost::intrusive_ptr<ShapeInfoBase> copy = m_impl->Clone();
    copy->Transpose(frame, transpose);
    return Adopt(copy);
}

const std::string& ShapeInfo::GetClassId() const
{
    return m_impl->GetClassId();
}

void ShapeInfo::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    m_impl->Serialize(serializer);
}

void ShapeInfo::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    const ShapeInfoBase::CreatorItem& item = ShapeInfoBase::GetCreatorItem(serializer->GetName());
    const boost::intrusive_ptr<ShapeInfoBase> shape = item.creator(IToolsId::NONE);
    m_impl = shape;
    shape->Deserialize(serializer);
}

ShapeInfo ShapeInfo::Adopt(const boost::intrusive_ptr<ShapeInfoBase>& shape)
{
    ShapeInfo handle;
    handle.m_impl = shape;
    return handle;
}

std::vector<std::string> ShapeInfo::GetSerializableClassIdList()
{
    std::vector<std::string> classIds;
    classIds.reserve(ShapeInfoBase::s_creatorItems.size());
    for (const ShapeInfoBase::CreatorItem& item : ShapeInfoBase::s_creatorItems)
        classIds.push_back(item.classId);
    return classIds;
}

} // namespace Orvane::PhotoCore
