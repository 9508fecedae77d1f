#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/BorderInfoRenderingType.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<BorderInfoDetails::RenderingType>;

/// A decorative frame around the whole image.
class GLIMMORAPHOTOCORE_EXPORT BorderInfo : public ShapeInfoT<BorderInfoDetails::RenderingType>
{
public:
    explicit BorderInfo(IToolsId::Value tool);
    BorderInfo(const BorderInfo& other);
    BorderInfo& operator=(const BorderInfo& other);
    ~BorderInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    BorderInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    BorderInfo& ToBorderInfo() override;
    const BorderInfo& ToBorderInfo() const override;
    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
