#pragma once

#include "Applications/PhotoCore/CoreSettings/IRenderingType.h"
#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::PhotoCore::LineInfoBaseDetails {

/// The stroke of the shapes drawn with a line (lines, arrows, ellipses,
/// rectangles, the outline of pasted fragments). The rendering types that hold
/// one write and read it from their own Serialize and Deserialize.
class GLIMMORAPHOTOCORE_EXPORT RenderingTypeLineBase : public virtual IRenderingType
{
public:
    /// The dash pattern.
    enum StyleType : int32_t
    {
        SolidLine = 0,
        DashLine = 1,
        DotLine = 2,
        DashDotLine = 3,
        DashDotDotLine = 4,
    };

    /// Width in pixels of the image.
    uint32_t Thickness = 1;
    /// Width of the outline around the stroke as a multiple of Thickness; no
    /// outline below 0.00001.
    double OutlineThickness = 0.0;
    StyleType Style = SolidLine;

    RenderingTypeLineBase();
    RenderingTypeLineBase(const RenderingTypeLineBase& other);
    RenderingTypeLineBase& operator=(const RenderingTypeLineBase& other);
    ~RenderingTypeLineBase() override;

    /// Equal thickness and style, outline thickness within 0.00001.
    bool operator==(const RenderingTypeLineBase& other) const;

    /// "Thickness", "OutlineThickness" and "Style", always.
    void SerializeStroke(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const;
    /// A missing key keeps its field.
    void DeserializeStroke(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer);
};

} // namespace Orvane::PhotoCore::LineInfoBaseDetails
