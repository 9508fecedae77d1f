#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/MarkerInfoRenderingType.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<MarkerInfoDetails::RenderingType>;

/// A highlighter mark in a box of the image's size fractions.
class GLIMMORAPHOTOCORE_EXPORT MarkerInfo : public ShapeInfoT<MarkerInfoDetails::RenderingType>
{
public:
    explicit MarkerInfo(IToolsId::Value tool);
    MarkerInfo(const MarkerInfo& other);
    MarkerInfo& operator=(const MarkerInfo& other);
    ~MarkerInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    MarkerInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    MarkerInfo& ToMarkerInfo() override;
    const MarkerInfo& ToMarkerInfo() const override;
    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
