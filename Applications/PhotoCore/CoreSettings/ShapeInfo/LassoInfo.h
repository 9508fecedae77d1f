#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LassoInfoRenderingType.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<LassoInfoDetails::RenderingType>;

/// A lasso selection: outlines of integer points that add to or subtract from
/// the selection. Its points do not follow the image's geometry, and it always
/// counts as saved.
class GLIMMORAPHOTOCORE_EXPORT LassoInfo : public ShapeInfoT<LassoInfoDetails::RenderingType>
{
public:
    explicit LassoInfo(IToolsId::Value tool);
    LassoInfo(const LassoInfo& other);
    LassoInfo& operator=(const LassoInfo& other);
    ~LassoInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    LassoInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    LassoInfo& ToLassoInfo() override;
    const LassoInfo& ToLassoInfo() const override;
    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
