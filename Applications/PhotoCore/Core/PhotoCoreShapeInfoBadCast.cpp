#include "Applications/PhotoCore/Core/PhotoCoreShapeInfoBadCast.h"

#include <boost/exception/info.hpp>

namespace Orvane::PhotoCore {

PhotoCoreShapeInfoBadCast::PhotoCoreShapeInfoBadCast() = default;

PhotoCoreShapeInfoBadCast::PhotoCoreShapeInfoBadCast(const PhotoCoreShapeInfoBadCast& other) = default;
PhotoCoreShapeInfoBadCast::PhotoCoreShapeInfoBadCast(PhotoCoreShapeInfoBadCast&& other) noexcept = default;

PhotoCoreShapeInfoBadCast& PhotoCoreShapeInfoBadCast::operator=(const PhotoCoreShapeInfoBadCast& other)
{
    Exception::operator=(other);
    return *this;
}

PhotoCoreShapeInfoBadCast& PhotoCoreShapeInfoBadCast::operator=(PhotoCoreShapeInfoBadCast&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}

PhotoCoreShapeInfoBadCast::~PhotoCoreShapeInfoBadCast() = default;

} // namespace Orvane::PhotoCore
