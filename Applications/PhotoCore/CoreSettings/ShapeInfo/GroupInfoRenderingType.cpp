#include "Applications/PhotoCore/CoreSettings/ShapeInfo/GroupInfoRenderingType.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

#include <boost/scope_exit.hpp>
#include <boost/throw_exception.hpp>

namespace Orvane::PhotoCore::GroupInfoDetails {

using SerializeNames::Keys;

namespace {

/// How many group records this thread is reading, one inside the other.
thread_local int t_readDepth = 0;

std::vector<ShapeInfo> CloneAll(const std::vector<ShapeInfo>& items)
{
    std::vector<ShapeInfo> clones;
    clones.reserve(items.size());
    for (const ShapeInfo& item : items)
        clones.emplace_back(item.GetImpl());
    return clones;
}

} // namespace

RenderingType::RenderingType() = default;

RenderingType::RenderingType(const RenderingType& other)
    : ISerializableBase(), ISerializable(), IRenderingType(), RenderingTypeBase(other), Items(CloneAll(other.Items))
{
}

RenderingType& RenderingType::operator=(const RenderingType& other)
{
    if (&other != this) {
        RenderingTypeBase::operator=(other);
        Items = CloneAll(other.Items);
    }
    return *this;
}

RenderingType::~RenderingType() = default;

bool RenderingType::operator==(const RenderingType& other) const
{
    return RenderingTypeBase::operator==(other) && Items == other.Items;
}

void RenderingType::Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose)
{
    for (ShapeInfo& item : Items) {
        PositionType& position = item.GetImpl().position;
        const double angle = position.rotationAngle;
        position.rotationAngle = 0.0;
        BOOST_SCOPE_EXIT_ALL(&position, angle)
        {
            position.rotationAngle = angle;
        };
        item->Transpose(frame, transpose);
    }
}

void RenderingType::Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, PositionType&)
{
    for (ShapeInfo& item : Items)
        item->Resize(oldFrame, newFrame);
}

void RenderingType::Crop(const Conf::FrameInfo& frame, const ROI& roi)
{
    for (ShapeInfo& item : Items)
        item->Crop(frame, roi);
}

void RenderingType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    RenderingTypeBase::Serialize(serializer);
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> items = serializer->CreateCollection(Keys::ITEMS);
    for (const ShapeInfo& item : Items)
        items->Add()->Set(Keys::ITEM, item);
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    if (t_readDepth >= MAX_READ_DEPTH)
        boost::throw_exception(PhotoCoreException() << TagDescription("Shape groups are nested deeper than "
                                                                      + std::to_string(MAX_READ_DEPTH) + " levels")
                                                    << TagCallStack(GetCallStack()),
                               BOOST_CURRENT_LOCATION);
    ++t_readDepth;
    BOOST_SCOPE_EXIT_ALL()
    {
        --t_readDepth;
    };

    RenderingTypeBase::Deserialize(serializer);
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> items = serializer->GetCollection(Keys::ITEMS);
    if (!items)
        return;
    const uint64_t count = items->Count();
    for (uint64_t i = 0; i < count; ++i) {
        ShapeInfo item;
        if (items->GetItem(i)->Get(Keys::ITEM, item))
            Items.push_back(std::move(item));
    }
}

} // namespace Orvane::PhotoCore::GroupInfoDetails
