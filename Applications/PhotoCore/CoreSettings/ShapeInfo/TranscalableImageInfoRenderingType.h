#pragma once

#include "Applications/PhotoCore/CoreSettings/RenderingTypeBase.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Point.h"

#include <cstdint>
#include <limits>

namespace Orvane::PhotoCore::TranscalableImageInfoDetails {

/// An image over the photo, named by its index, with its own scale and the
/// point it is centred on. A centre with a NaN coordinate is unset: the image
/// takes its default centre. Stored after the common rendering keys as
/// "ImageScale" and "ImageIndex", and the child "ImageCenterPoint" ("x", "y")
/// only while the centre is set.
class GLIMMORAPHOTOCORE_EXPORT RenderingType : public RenderingTypeBase
{
public:
    static constexpr ShapeType SHAPE_TYPE = ShapeType::TranscalableImage;

    double ImageScale = 1.0;
    Proc::Geometry::Point<double> ImageCenterPoint{std::numeric_limits<double>::quiet_NaN(),
                                                   std::numeric_limits<double>::quiet_NaN()};
    uint32_t ImageIndex = 0;

    RenderingType();
    RenderingType(const RenderingType& other);
    RenderingType(RenderingType&& other) noexcept;
    RenderingType& operator=(const RenderingType& other);
    RenderingType& operator=(RenderingType&& other) noexcept;
    ~RenderingType() override;

    /// The common rendering fields, scales within less than 1e-7, the centres
    /// exactly (so an unset centre equals nothing, not even itself), and the
    /// index.
    bool operator==(const RenderingType& other) const;

    /// X or Y is NaN.
    bool IsDefaultCenter() const;
    /// Scale 1 and the centre unset; the index stays.
    void ResetImageModifications();

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A node without "ImageCenterPoint" keeps the centre.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore::TranscalableImageInfoDetails
