#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ForegroundInfoRenderingType.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<ForegroundInfoDetails::RenderingType>;

/// The cut-out foreground layer of the background removal: where its frame is
/// drawn, and the effect parameters that made the cut-out.
class GLIMMORAPHOTOCORE_EXPORT ForegroundInfo : public ShapeInfoT<ForegroundInfoDetails::RenderingType>
{
public:
    explicit ForegroundInfo(IToolsId::Value tool);
    ForegroundInfo(const ForegroundInfo& other);
    ForegroundInfo& operator=(const ForegroundInfo& other);
    ~ForegroundInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    ForegroundInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    ForegroundInfo& ToForegroundInfo() override;
    const ForegroundInfo& ToForegroundInfo() const override;
    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
