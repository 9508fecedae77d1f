#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeBaseToolIdRemovable.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::PhotoCore::TextInfoDetails {

/// A caption: the text in a font and size, with an outline, a frame border, a
/// background, an alignment, a direction and a deformation. The common
/// rendering colour is the text's colour. The meaning of the alignment, font
/// effects, outline style, direction and deformation values, and the form of
/// the font string, are the text tool's; the shape model keeps them as they are.
class GLIMMORAPHOTOCORE_EXPORT RenderingType : public RenderingTypeBaseToolIdRemovable
{
public:
    static constexpr ShapeType SHAPE_TYPE = ShapeType::Text;

    double OutlineSize = 0.0;
    int32_t OutlineStyle = 0;
    std::vector<double> OutlineDashPattern;
    Proc::Color BorderColor{0, 0, 0, 255};
    double BorderSize = 0.0;
    Proc::Color BackgroundColor{0, 0, 0, 255};
    std::string Text;
    int32_t TextAlignment = 1;
    std::string Font;
    int32_t FontSize = 96;
    int32_t FontEffects = 0;
    double Direction = 0.0;
    int32_t Deformation = 0;
    double DeformationStrength = 0.0;
    /// The laid-out block's width and height in pixels of the image, as the
    /// text tool measured them; never stored, so 0 on a text read back.
    double LayoutWidth = 0.0;
    double LayoutHeight = 0.0;

    RenderingType();
    RenderingType(const RenderingType& other);
    RenderingType(RenderingType&& other) noexcept;
    RenderingType& operator=(const RenderingType& other);
    RenderingType& operator=(RenderingType&& other) noexcept;
    ~RenderingType() override;

    /// Everything, the layout measurements within 0.00001.
    bool operator==(const RenderingType& other) const;
    bool operator!=(const RenderingType& other) const;
    /// Everything that decides the text's size and layout: all but the
    /// colours and the layout measurements.
    bool IsEqualSize(const RenderingType& other) const;

    /// Scales the font with the width of the text block on the stretched image,
    /// never below 10, and clears the layout measurements. A text not measured
    /// yet scales as a measured one at the same angle would.
    void Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, PositionType& position) override;

    /// Every field but the layout, always; "OutlineDashPattern" only when it
    /// holds values.
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Also reads the keys of texts written by older versions: "TextColor"
    /// (the colour; the border size was five times larger then), "Opacity",
    /// "BorderOpacity" and "BackgroundOpacity" (alphas, cut to 8 bits).
    /// Dash values are added after those held.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore::TextInfoDetails
