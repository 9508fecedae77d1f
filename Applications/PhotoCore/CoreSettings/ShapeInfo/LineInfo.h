#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LineInfoRenderingType.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<LineInfoDetails::RenderingType>;

/// A straight line from the shape's centre in the direction of its angle.
class GLIMMORAPHOTOCORE_EXPORT LineInfo : public ShapeInfoT<LineInfoDetails::RenderingType>
{
public:
    explicit LineInfo(IToolsId::Value tool);
    LineInfo(const LineInfo& other);
    LineInfo& operator=(const LineInfo& other);
    ~LineInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    LineInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    LineInfo& ToLineInfo() override;
    const LineInfo& ToLineInfo() const override;
    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
