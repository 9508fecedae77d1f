#pragma once

#include "Applications/PhotoCore/Core/ProjectionType.h"
#include "Applications/PhotoCore/Core/ScaleType.h"
#include "Applications/PhotoCore/Core/ShearType.h"
#include "Applications/PhotoCore/CoreSettings/IRenderingType.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Color.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <map>
#include <string>

namespace Orvane::PhotoCore {

class ShapeInfoBase;

/// What every shape's rendering type holds: the fill and outline colours and
/// the scale, shear and projection of the drawing. Its geometry operations do
/// nothing; each kind's rendering type overrides those that move its sizes.
/// The values are written flat into the shape's node after the shape's own
/// keys, each only when it differs from its default unless the writer asks for
/// every value: "Color" and "OutlineColor" (Proc::Color::rgba),
/// "ProjectionFactor", and the child objects "Scale", "Projection", "Shear".
class GLIMMORAPHOTOCORE_EXPORT RenderingTypeBase : public virtual PhotoUtil::ISerializable,
                                                   public virtual IRenderingType
{
public:
    /// Opaque white; a text's colour, a shape's fill.
    Proc::Color Color;
    /// Opaque black.
    Proc::Color OutlineColor;
    ScaleType Scale;
    ShearType Shear;
    ProjectionType Projection;
    double ProjectionFactor = 1.0;

    RenderingTypeBase();
    RenderingTypeBase(const RenderingTypeBase& other);
    RenderingTypeBase(RenderingTypeBase&& other) noexcept;
    RenderingTypeBase& operator=(const RenderingTypeBase& other);
    RenderingTypeBase& operator=(RenderingTypeBase&& other) noexcept;
    ~RenderingTypeBase() override;

    /// Equal colours and IsEqualSize.
    bool operator==(const RenderingTypeBase& other) const;
    /// Scale, shear, projection and projection factor each within 0.00001.
    bool IsEqualSize(const RenderingTypeBase& other) const;

    /// Colours back to the defaults, scale (1, 1), shear and projection (0, 0),
    /// projection factor 1. The fields of a kind's rendering type stay.
    virtual void Reset();
    /// Hides the shape and marks it unsaved; `clearTool` is for the kinds whose
    /// removal also forgets the tool.
    virtual void Remove(ShapeInfoBase& shape, bool clearTool);
    /// Whether a shape whose saved flag is `saved` counts as saved: the flag.
    virtual bool IsSaved(bool saved) const;

    void Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose) override;
    void Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, PositionType& position) override;
    void Crop(const Conf::FrameInfo& frame, const ROI& roi) override;

    /// IStatisticsEventHandler::KEY_SHAPE_OUTLINE_COLOR_CHANGE: "YES" when the
    /// outline colour is not its default.
    void FillStatisticsParams(std::map<std::string, std::string>& params) const;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing key keeps its value.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    /// What Reset restores and the writer and the statistics compare with.
    Proc::Color DefaultColor;
    Proc::Color DefaultOutlineColor;
};

} // namespace Orvane::PhotoCore
