#pragma once

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// A shape was asked for a typed record of another kind of shape. It carries no code.
class GLIMMORAPHOTOCORE_EXPORT PhotoCoreShapeInfoBadCast : public virtual PhotoCoreException
{
public:
    PhotoCoreShapeInfoBadCast();
    PhotoCoreShapeInfoBadCast(const PhotoCoreShapeInfoBadCast& other);
    PhotoCoreShapeInfoBadCast(PhotoCoreShapeInfoBadCast&& other) noexcept;
    PhotoCoreShapeInfoBadCast& operator=(const PhotoCoreShapeInfoBadCast& other);
    PhotoCoreShapeInfoBadCast& operator=(PhotoCoreShapeInfoBadCast&& other) noexcept;
    ~PhotoCoreShapeInfoBadCast() override;
};

} // namespace Orvane::PhotoCore
