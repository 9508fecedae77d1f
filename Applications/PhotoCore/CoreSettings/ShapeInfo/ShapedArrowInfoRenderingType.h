#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LineInfoRenderingType.h"
#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>

namespace Orvane::PhotoCore::ShapedArrowInfoDetails {

/// A line that carries the shape of its arrow as a number, which belongs to
/// whoever draws it. Stored as the line, then "ArrowShape".
class GLIMMORAPHOTOCORE_EXPORT RenderingType : public LineInfoDetails::RenderingType
{
public:
    static constexpr ShapeType SHAPE_TYPE = ShapeType::ShapedArrow;

    int32_t ArrowShape = 0;

    RenderingType();
    RenderingType(const RenderingType& other);
    RenderingType& operator=(const RenderingType& other);
    ~RenderingType() override;

    /// The line's comparison and equal arrow shapes.
    bool operator==(const RenderingType& other) const;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore::ShapedArrowInfoDetails
