#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/PixmapInfoRenderingType.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<PixmapInfoDetails::RenderingType>;

/// How a pasted image fragment is drawn: outline, rounded corners, shadow and
/// opacity (the pixels are not part of the shape).
class GLIMMORAPHOTOCORE_EXPORT PixmapInfo : public ShapeInfoT<PixmapInfoDetails::RenderingType>
{
public:
    explicit PixmapInfo(IToolsId::Value tool);
    PixmapInfo(const PixmapInfo& other);
    PixmapInfo& operator=(const PixmapInfo& other);
    ~PixmapInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    PixmapInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    PixmapInfo& ToPixmapInfo() override;
    const PixmapInfo& ToPixmapInfo() const override;

    /// The outline, shadow, opacity and rounding flags of the rendering type,
    /// then the location flag of the position.
    void FillStatisticsParams(std::map<std::string, std::string>& params) const override;

    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
