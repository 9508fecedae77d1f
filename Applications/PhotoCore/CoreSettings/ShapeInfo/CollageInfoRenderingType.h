#pragma once

#include "Applications/PhotoCore/CoreSettings/RenderingTypeBase.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/CollageGridInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::CollageInfoDetails {

/// A grid laid over the whole image, with a corner radius and a line width.
/// Stored after the common rendering keys as "Radius" and "Width" (only when
/// off 0), "Cols", "Rows" and "CellWidth" (only when not 0), unless the writer
/// asks for every value, and always the collection "Cells": one item per cell
/// entry holding, under its index in decimal, the entry's integers joined by
/// ",". Nothing follows the image's geometry.
class GLIMMORAPHOTOCORE_EXPORT RenderingType : public RenderingTypeBase
{
public:
    static constexpr ShapeType SHAPE_TYPE = ShapeType::Collage;

    double Radius = 0.0;
    double Width = 0.0;
    CollageGridInfo Grid;

    RenderingType();
    RenderingType(const RenderingType& other);
    RenderingType(RenderingType&& other) noexcept;
    RenderingType& operator=(const RenderingType& other);
    RenderingType& operator=(RenderingType&& other) noexcept;
    ~RenderingType() override;

    /// The common rendering fields, sizes within 0.00001, equal grids.
    bool operator==(const RenderingType& other) const;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Replaces the cell entries by the stored ones. A piece of a cell text
    /// without digits throws std::invalid_argument, one beyond 32 bits
    /// std::out_of_range; nothing is changed then.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore::CollageInfoDetails
