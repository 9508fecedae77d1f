#pragma once

#include "Applications/PhotoCore/CoreSettings/RenderingTypeBase.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>

namespace Orvane::PhotoCore::ForegroundInfoDetails {

/// The cut-out foreground: the background removal's Smooth, Morph and Adapt
/// values that made it, and whether the layer is in use (a hidden foreground
/// in use is still the base of the next cut-out). Stored after the common
/// rendering keys as "Smooth", "Morph", "Adapt" and "InUse", always. The frame
/// moves with the position only; scale, shear and projection keep their values
/// through crops, resizes and turns.
class GLIMMORAPHOTOCORE_EXPORT RenderingType : public RenderingTypeBase
{
public:
    static constexpr ShapeType SHAPE_TYPE = ShapeType::Foreground;

    int32_t Smooth = 0;
    int32_t Morph = 0;
    int32_t Adapt = 0;
    bool InUse = false;

    RenderingType();
    RenderingType(const RenderingType& other);
    RenderingType& operator=(const RenderingType& other);
    RenderingType& operator=(RenderingType&& other) noexcept;
    ~RenderingType() override;

    /// The common rendering fields and the four values.
    bool operator==(const RenderingType& other) const;
    /// Whether both cut-outs were made with the same effect parameters: Smooth,
    /// Morph and Adapt only.
    bool IsEqualEffectInfo(const RenderingType& other) const;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore::ForegroundInfoDetails
