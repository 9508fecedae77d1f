#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapedArrowInfoRenderingType.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<ShapedArrowInfoDetails::RenderingType>;

/// A line whose arrow has one of the drawn arrow shapes; stored under the class
/// id "ShapedArrow".
class GLIMMORAPHOTOCORE_EXPORT ShapedArrowInfo : public ShapeInfoT<ShapedArrowInfoDetails::RenderingType>
{
public:
    explicit ShapedArrowInfo(IToolsId::Value tool);
    ShapedArrowInfo(const ShapedArrowInfo& other);
    ShapedArrowInfo& operator=(const ShapedArrowInfo& other);
    ~ShapedArrowInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    ShapedArrowInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    ShapedArrowInfo& ToShapedArrowInfo() override;
    const ShapedArrowInfo& ToShapedArrowInfo() const override;
    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
