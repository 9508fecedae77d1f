#pragma once

#include "Applications/PhotoCore/CoreSettings/RenderingTypeBase.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeLineBase.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Color.h"

#include <cstdint>
#include <map>
#include <string>

namespace Orvane::PhotoCore::PixmapInfoDetails {

/// How a pasted fragment is drawn: the stroke as its outline, rounded corners,
/// a drop shadow and an opacity; the code that draws fragments turns the
/// radius, intensity and offsets into pixels. Nothing follows the image's
/// geometry. Stored after the common rendering keys as the stroke, "Opacity",
/// "RoundingEnabled", "RoundingRadius", "Shadow", "ShadowColor",
/// "ShadowIntensity", "ShadowOffsetX" and "ShadowOffsetY", always.
class GLIMMORAPHOTOCORE_EXPORT RenderingType : public RenderingTypeBase,
                                               public LineInfoBaseDetails::RenderingTypeLineBase
{
public:
    static constexpr ShapeType SHAPE_TYPE = ShapeType::Pixmap;

    bool RoundingEnabled = true;
    double RoundingRadius = 0.0;
    bool Shadow = false;
    Proc::Color ShadowColor{0, 0, 0, 255};
    double ShadowIntensity = 0.25;
    int32_t ShadowOffsetX = 1;
    int32_t ShadowOffsetY = 1;
    /// 255 is opaque.
    uint8_t Opacity = 255;

    RenderingType();
    RenderingType(const RenderingType& other);
    RenderingType(RenderingType&& other) noexcept;
    RenderingType& operator=(const RenderingType& other);
    RenderingType& operator=(RenderingType&& other) noexcept;
    ~RenderingType() override;

    /// The common rendering fields, the stroke, and every field, the radius
    /// and the intensity within 0.00001.
    bool operator==(const RenderingType& other) const;

    void Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose) override;
    void Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, PositionType& position) override;
    void Crop(const Conf::FrameInfo& frame, const ROI& roi) override;

    /// The outline-colour flag, then "YES" or "NO" for each look the user
    /// changed from the default: shadow on, shadow offset, shadow blur, shadow
    /// colour, opacity, rounded corners.
    void FillStatisticsParams(std::map<std::string, std::string>& params) const;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore::PixmapInfoDetails
