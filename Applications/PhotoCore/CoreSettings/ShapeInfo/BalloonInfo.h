#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/BalloonInfoRenderingType.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<BalloonInfoDetails::RenderingType>;

/// A speech balloon of the text tool; its kind is the preset id.
class GLIMMORAPHOTOCORE_EXPORT BalloonInfo : public ShapeInfoT<BalloonInfoDetails::RenderingType>
{
public:
    explicit BalloonInfo(IToolsId::Value tool);
    BalloonInfo(const BalloonInfo& other);
    BalloonInfo& operator=(const BalloonInfo& other);
    ~BalloonInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    BalloonInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    BalloonInfo& ToBalloonInfo() override;
    const BalloonInfo& ToBalloonInfo() const override;

    /// Reads the shape; a balloon of an older version (one with "TextColor")
    /// takes the fill colour of its preset.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
