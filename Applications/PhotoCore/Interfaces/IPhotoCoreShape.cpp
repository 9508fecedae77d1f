#include "Applications/PhotoCore/Interfaces/IPhotoCoreShape.h"

namespace Orvane::PhotoCore {

IPhotoCoreShape::IPhotoCoreShape() = default;
IPhotoCoreShape::IPhotoCoreShape(const IPhotoCoreShape& other) = default;
IPhotoCoreShape::IPhotoCoreShape(IPhotoCoreShape&& other) noexcept = default;
IPhotoCoreShape& IPhotoCoreShape::operator=(const IPhotoCoreShape& other) = default;
IPhotoCoreShape& IPhotoCoreShape::operator=(IPhotoCoreShape&& other) noexcept = default;
IPhotoCoreShape::~IPhotoCoreShape() = default;

} // namespace Orvane::PhotoCore
