#pragma once

#include "Applications/PhotoCore/CoreSettings/RenderingTypeBase.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LassoInfoLasso.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>
#include <vector>

namespace Orvane::PhotoCore::LassoInfoDetails {

/// The outlines of a lasso selection with the active outline and point (-1 for
/// none). The points are the drawing tool's and do not follow the image's
/// geometry; a lasso shape always counts as saved. Stored after the common
/// rendering keys as "ActiveLasso", "ActivePoint" and the collection
/// "LassoItems": per outline "LassoIsMinus" and the collection "Points" of
/// "PositionX", "PositionY" and "IsButton".
class GLIMMORAPHOTOCORE_EXPORT RenderingType : public RenderingTypeBase
{
public:
    static constexpr ShapeType SHAPE_TYPE = ShapeType::Lasso;

    std::vector<Lasso> LassoItems;
    int32_t ActiveLasso = -1;
    int32_t ActivePoint = -1;

    RenderingType();
    RenderingType(const RenderingType& other);
    RenderingType(RenderingType&& other) noexcept;
    RenderingType& operator=(const RenderingType& other);
    RenderingType& operator=(RenderingType&& other) noexcept;
    ~RenderingType() override;

    /// The common rendering fields, the active indices and the same outlines
    /// in the same order.
    bool operator==(const RenderingType& other) const;

    /// No outlines, no active outline or point, then the common fields.
    void Reset() override;
    /// Always true.
    bool IsSaved(bool saved) const override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Appends the stored outlines after those held; a missing "LassoItems" or
    /// "Points" reads as empty.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore::LassoInfoDetails
