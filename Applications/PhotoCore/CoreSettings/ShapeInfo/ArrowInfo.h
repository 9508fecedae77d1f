#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ArrowInfoRenderingType.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<ArrowInfoDetails::RenderingType>;

/// An arrow: a line shape with a decoration at each end.
class GLIMMORAPHOTOCORE_EXPORT ArrowInfo : public ShapeInfoT<ArrowInfoDetails::RenderingType>
{
public:
    explicit ArrowInfo(IToolsId::Value tool);
    ArrowInfo(const ArrowInfo& other);
    ArrowInfo& operator=(const ArrowInfo& other);
    ~ArrowInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    ArrowInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    ArrowInfo& ToArrowInfo() override;
    const ArrowInfo& ToArrowInfo() const override;
    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
