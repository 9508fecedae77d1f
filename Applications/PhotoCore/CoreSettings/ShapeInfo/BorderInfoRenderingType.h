#pragma once

#include "Applications/PhotoCore/CoreSettings/RenderingTypeBase.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>

namespace Orvane::PhotoCore::BorderInfoDetails {

/// A frame around the whole image: one of nine kinds, a corner radius and two
/// widths, whose units the frame renderer decides. The kind is stored by name
/// under "BorderShape" ("Border2D" 0, "BorderDouble" 1, "BorderSimple" 2,
/// "Corner" 3, "Polaroid" 4, "PostageStamp" 5, "Rect" 6, "RectDouble" 7,
/// "RectDoubleCrossed" 8); the sizes only when off 0 unless the writer asks for
/// every value. Nothing follows the image's geometry.
class GLIMMORAPHOTOCORE_EXPORT RenderingType : public RenderingTypeBase
{
public:
    static constexpr ShapeType SHAPE_TYPE = ShapeType::Border;

    /// The kind's number, "BorderSimple" by default.
    int32_t BorderShape = 2;
    double Radius = 0.0;
    double Width = 0.0;
    double WidthExtra = 0.0;

    RenderingType();
    RenderingType(const RenderingType& other);
    RenderingType& operator=(const RenderingType& other);
    RenderingType& operator=(RenderingType&& other) noexcept;
    ~RenderingType() override;

    /// The common rendering fields, the same kind, sizes within 0.00001.
    bool operator==(const RenderingType& other) const;

    /// A kind without a name is written as "BorderSimple".
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A kind name that is not one of the nine (names match whole and by case)
    /// keeps the kind.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore::BorderInfoDetails
