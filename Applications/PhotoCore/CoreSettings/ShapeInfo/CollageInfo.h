#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/CollageInfoRenderingType.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<CollageInfoDetails::RenderingType>;

/// A grid layout laid over the whole image.
class GLIMMORAPHOTOCORE_EXPORT CollageInfo : public ShapeInfoT<CollageInfoDetails::RenderingType>
{
public:
    explicit CollageInfo(IToolsId::Value tool);
    CollageInfo(const CollageInfo& other);
    CollageInfo& operator=(const CollageInfo& other);
    ~CollageInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    CollageInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    CollageInfo& ToCollageInfo() override;
    const CollageInfo& ToCollageInfo() const override;

    /// Reads the shape as a whole or not at all: a cell text that does not
    /// parse throws std::invalid_argument or std::out_of_range and leaves the
    /// shape as it was.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
