#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LineInfoRenderingType.h"
#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>

namespace Orvane::PhotoCore::ArrowInfoDetails {

/// A line with a decoration code at each end; the renderers give the codes
/// their shapes. Stored as the line, then "ArrowTypeHead" and "ArrowTypeTail".
class GLIMMORAPHOTOCORE_EXPORT RenderingType : public LineInfoDetails::RenderingType
{
public:
    static constexpr ShapeType SHAPE_TYPE = ShapeType::Arrow;

    int32_t ArrowTypeHead = 2;
    int32_t ArrowTypeTail = 0;

    RenderingType();
    RenderingType(const RenderingType& other);
    RenderingType& operator=(const RenderingType& other);
    ~RenderingType() override;

    /// The line's comparison and equal end codes.
    bool operator==(const RenderingType& other) const;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore::ArrowInfoDetails
