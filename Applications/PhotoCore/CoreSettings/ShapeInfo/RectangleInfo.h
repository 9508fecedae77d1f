#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfoRenderingType.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<RectangleInfoDetails::RenderingType>;

/// A rectangle, optionally with rounded corners.
class GLIMMORAPHOTOCORE_EXPORT RectangleInfo : public ShapeInfoT<RectangleInfoDetails::RenderingType>
{
public:
    explicit RectangleInfo(IToolsId::Value tool);
    RectangleInfo(const RectangleInfo& other);
    RectangleInfo& operator=(const RectangleInfo& other);
    ~RectangleInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    RectangleInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    RectangleInfo& ToRectangleInfo() override;
    const RectangleInfo& ToRectangleInfo() const override;
    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
