#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LassoInfoRenderingType.h"

#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore::LassoInfoDetails {

using SerializeNames::Keys;

RenderingType::RenderingType() = default;
RenderingType::RenderingType(const RenderingType& other) = default;
RenderingType::RenderingType(RenderingType&& other) noexcept = default;
RenderingType& RenderingType::operator=(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(RenderingType&& other) noexcept = default;
RenderingType::~RenderingType() = default;

bool RenderingType::operator==(const RenderingType& other) const
{
    return RenderingTypeBase::operator==(other) && ActiveLasso == other.ActiveLasso && ActivePoint == other.ActivePoint
           && LassoItems == other.LassoItems;
}

void RenderingType::Reset()
{
    ActiveLasso = -1;
    ActivePoint = -1;
    LassoItems.clear();
    RenderingTypeBase::Reset();
}

bool RenderingType::IsSaved(bool) const
{
    return true;
}

void RenderingType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    RenderingTypeBase::Serialize(serializer);
    serializer->Set(Keys::ACTIVE_LASSO, ActiveLasso);
    serializer->Set(Keys::ACTIVE_POINT, ActivePoint);
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> lassos =
        serializer->CreateCollection(Keys::LASSO_ITEMS);
    for (const Lasso& lasso : LassoItems) {
        const boost::intrusive_ptr<PhotoUtil::ISerializer> item = lassos->Add();
        item->Set(Keys::LASSO_IS_MINUS, lasso.LassoIsMinus);
        const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> points = item->CreateCollection(Keys::POINTS);
        for (const Point& point : lasso.Points) {
            const boost::intrusive_ptr<PhotoUtil::ISerializer> stored = points->Add();
            stored->Set(Keys::POSITION_X, point.PositionX);
            stored->Set(Keys::POSITION_Y, point.PositionY);
            stored->Set(Keys::IS_BUTTON, point.IsButton);
        }
    }
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    RenderingTypeBase::Deserialize(serializer);
    ActiveLasso = serializer->Get(Keys::ACTIVE_LASSO, ActiveLasso);
    ActivePoint = serializer->Get(Keys::ACTIVE_POINT, ActivePoint);
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> lassos =
        serializer->GetCollection(Keys::LASSO_ITEMS);
    if (!lassos)
        return;
    const uint64_t lassoCount = lassos->Count();
    for (uint64_t i = 0; i < lassoCount; ++i) {
        const boost::intrusive_ptr<const PhotoUtil::ISerializer> item = lassos->GetItem(i);
        Lasso lasso;
        lasso.LassoIsMinus = item->Get(Keys::LASSO_IS_MINUS, false);
        if (const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> points =
                item->GetCollection(Keys::POINTS)) {
            const uint64_t pointCount = points->Count();
            for (uint64_t j = 0; j < pointCount; ++j) {
                const boost::intrusive_ptr<const PhotoUtil::ISerializer> stored = points->GetItem(j);
                lasso.Points.emplace_back(stored->Get(Keys::POSITION_X, int32_t(0)),
                                          stored->Get(Keys::POSITION_Y, int32_t(0)),
                                          stored->Get(Keys::IS_BUTTON, false));
            }
        }
        LassoItems.push_back(std::move(lasso));
    }
}

} // namespace Orvane::PhotoCore::LassoInfoDetails
