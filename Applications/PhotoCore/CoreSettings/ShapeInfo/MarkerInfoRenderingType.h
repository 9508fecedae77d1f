#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeBaseToolIdRemovable.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeRectangleBase.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::MarkerInfoDetails {

/// A highlighter mark: the box it covers, Width and Height as fractions of the
/// image (a quarter each by default), without a stroke. Stored after the common
/// rendering keys as "Width" and "Height", always.
class GLIMMORAPHOTOCORE_EXPORT RenderingType : public RenderingTypeBaseToolIdRemovable,
                                               public RectangleInfoDetailsBase::RenderingTypeRectangleBase
{
public:
    static constexpr ShapeType SHAPE_TYPE = ShapeType::Marker;

    RenderingType();
    RenderingType(const RenderingType& other);
    RenderingType(RenderingType&& other) noexcept;
    RenderingType& operator=(const RenderingType& other);
    RenderingType& operator=(RenderingType&& other) noexcept;
    ~RenderingType() override;

    /// The common rendering fields, sizes within 0.00001.
    bool operator==(const RenderingType& other) const;

    /// The box keeps its size in pixels on the turned image.
    void Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose) override;
    /// The box keeps its proportions on the stretched image; the position's
    /// angle follows.
    void Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, PositionType& position) override;
    void Crop(const Conf::FrameInfo& frame, const ROI& roi) override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore::MarkerInfoDetails
