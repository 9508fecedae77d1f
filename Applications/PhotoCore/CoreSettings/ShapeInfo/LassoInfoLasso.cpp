#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LassoInfoLasso.h"

namespace Orvane::PhotoCore::LassoInfoDetails {

Lasso::Lasso() = default;
Lasso::Lasso(const Lasso& other) = default;
Lasso::Lasso(Lasso&& other) noexcept = default;
Lasso& Lasso::operator=(const Lasso& other) = default;
Lasso& Lasso::operator=(Lasso&& other) noexcept = default;
Lasso::~Lasso() = default;

bool Lasso::operator==(const Lasso& other) const
{
    return Points == other.Points && LassoIsMinus == other.LassoIsMinus;
}

bool Lasso::operator!=(const Lasso& other) const
{
    return !(*this == other);
}

} // namespace Orvane::PhotoCore::LassoInfoDetails
