#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoT.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TranscalableImageInfoRenderingType.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

extern template class GLIMMORAPHOTOCORE_EXPORT ShapeInfoT<TranscalableImageInfoDetails::RenderingType>;

/// An image placed over the photo that can be moved and scaled.
class GLIMMORAPHOTOCORE_EXPORT TranscalableImageInfo : public ShapeInfoT<TranscalableImageInfoDetails::RenderingType>
{
public:
    explicit TranscalableImageInfo(IToolsId::Value tool);
    TranscalableImageInfo(const TranscalableImageInfo& other);
    TranscalableImageInfo& operator=(const TranscalableImageInfo& other);
    ~TranscalableImageInfo() override;

    /// Throws std::bad_cast for a shape of another kind.
    TranscalableImageInfo& operator=(const ShapeInfoBase& other) override;
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override;
    TranscalableImageInfo& ToTranscalableImageInfo() override;
    const TranscalableImageInfo& ToTranscalableImageInfo() const override;
    /// A new shape in its default state, created by `tool`: the shape
    /// registry's creator of the kind.
    static boost::intrusive_ptr<ShapeInfoBase> Create(IToolsId::Value tool);
};

} // namespace Orvane::PhotoCore
