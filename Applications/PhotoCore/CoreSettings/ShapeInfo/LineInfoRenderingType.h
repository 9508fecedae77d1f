#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeBaseToolIdRemovable.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeLineBase.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::LineInfoDetails {

/// A straight segment: the stroke and its Length, a fraction of the image
/// width measured from the shape's centre along its angle. Stored after the
/// common rendering keys as "Thickness", "OutlineThickness", "Style" and
/// "Length", always.
class GLIMMORAPHOTOCORE_EXPORT RenderingType : public RenderingTypeBaseToolIdRemovable,
                                               public LineInfoBaseDetails::RenderingTypeLineBase
{
public:
    static constexpr ShapeType SHAPE_TYPE = ShapeType::Line;

    double Length = 0.25;

    RenderingType();
    RenderingType(const RenderingType& other);
    RenderingType& operator=(const RenderingType& other);
    ~RenderingType() override;

    /// The common rendering fields, the stroke, lengths within 0.00001.
    bool operator==(const RenderingType& other) const;

    /// The segment keeps its length in pixels on the turned image.
    void Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose) override;
    /// The segment keeps its proportions on the stretched image: the length,
    /// the angle of the position and the thickness follow.
    void Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, PositionType& position) override;
    void Crop(const Conf::FrameInfo& frame, const ROI& roi) override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore::LineInfoDetails
