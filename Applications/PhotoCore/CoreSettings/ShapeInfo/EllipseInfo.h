#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/EllipseInfoRenderingType.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<EllipseInfoDetails::RenderingType>;

/// An ellipse in a box of the image's size fractions.
class GLIMMORAPHOTOCORE_EXPORT EllipseInfo : public ShapeInfoT<EllipseInfoDetails::RenderingType>
{
public:
    explicit EllipseInfo(IToolsId::Value tool);
    EllipseInfo(const EllipseInfo& other);
    EllipseInfo& operator=(const EllipseInfo& other);
    ~EllipseInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    EllipseInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    EllipseInfo& ToEllipseInfo() override;
    const EllipseInfo& ToEllipseInfo() const override;
    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
