#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfoRenderingType.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<TextInfoDetails::RenderingType>;

/// A text caption.
class GLIMMORAPHOTOCORE_EXPORT TextInfo : public ShapeInfoT<TextInfoDetails::RenderingType>
{
public:
    explicit TextInfo(IToolsId::Value tool);
    TextInfo(const TextInfo& other);
    TextInfo& operator=(const TextInfo& other);
    ~TextInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    TextInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    TextInfo& ToTextInfo() override;
    const TextInfo& ToTextInfo() const override;
    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
