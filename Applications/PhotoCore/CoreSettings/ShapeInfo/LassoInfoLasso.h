#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LassoInfoPoint.h"
#include "GlimmoraPhotoCoreExport.h"

#include <vector>

namespace Orvane::PhotoCore::LassoInfoDetails {

/// One outline of a lasso selection; a minus lasso subtracts from the
/// selection.
struct GLIMMORAPHOTOCORE_EXPORT Lasso
{
    std::vector<Point> Points;
    bool LassoIsMinus = false;

    Lasso();
    Lasso(const Lasso& other);
    Lasso(Lasso&& other) noexcept;
    Lasso& operator=(const Lasso& other);
    Lasso& operator=(Lasso&& other) noexcept;
    ~Lasso();

    /// The same points in the same order, the same flag.
    bool operator==(const Lasso& other) const;
    bool operator!=(const Lasso& other) const;
};

} // namespace Orvane::PhotoCore::LassoInfoDetails
