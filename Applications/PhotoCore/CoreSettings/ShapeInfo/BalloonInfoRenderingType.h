#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeBaseToolIdRemovable.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeRectangleBaseT.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Z.h"

namespace Orvane::PhotoCore::BalloonInfoDetails {

/// A speech balloon's box. Its size starts unset, -1 by -1, until the text tool
/// gives it one; AdjustSizeByText makes the size follow the text. Stored after
/// the common rendering keys as "Width", "Height" and "AdjustSizeByText".
class GLIMMORAPHOTOCORE_EXPORT RenderingType
    : public RenderingTypeBaseToolIdRemovable,
      public RectangleInfoDetailsBase::RenderingTypeRectangleBaseT<Proc::Z<double, -1, 1, void>,
                                                                   Proc::Z<double, -1, 1, void>>
{
public:
    static constexpr ShapeType SHAPE_TYPE = ShapeType::Balloon;

    bool AdjustSizeByText = false;

    RenderingType();
    RenderingType(const RenderingType& other);
    RenderingType& operator=(const RenderingType& other);
    RenderingType& operator=(RenderingType&& other) noexcept;
    ~RenderingType() override;

    /// The common rendering fields, sizes within 0.00001, the same flag.
    bool operator==(const RenderingType& other) const;

    /// The box keeps its size in pixels on the turned image.
    void Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose) override;
    /// The box keeps its proportions on the stretched image and the position's
    /// angle follows.
    void Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, PositionType& position) override;
    void Crop(const Conf::FrameInfo& frame, const ROI& roi) override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    typedef RectangleInfoDetailsBase::RenderingTypeRectangleBaseT<Proc::Z<double, -1, 1, void>,
                                                                  Proc::Z<double, -1, 1, void>>
        Box;
};

} // namespace Orvane::PhotoCore::BalloonInfoDetails
