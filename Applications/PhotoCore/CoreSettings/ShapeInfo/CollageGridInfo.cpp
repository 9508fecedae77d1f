#include "Applications/PhotoCore/CoreSettings/ShapeInfo/CollageGridInfo.h"

namespace Orvane::PhotoCore::CollageInfoDetails {

CollageGridInfo::CollageGridInfo() = default;
CollageGridInfo::CollageGridInfo(const CollageGridInfo& other) = default;
CollageGridInfo::CollageGridInfo(CollageGridInfo&& other) noexcept = default;
CollageGridInfo& CollageGridInfo::operator=(const CollageGridInfo& other) = default;

CollageGridInfo& CollageGridInfo::operator=(CollageGridInfo&& other) noexcept
{
    if (&other != this) {
        Rows = other.Rows;
        Cols = other.Cols;
        CellWidth = other.CellWidth;
        Cells = std::move(other.Cells);
    }
    return *this;
}

CollageGridInfo::~CollageGridInfo() = default;

bool CollageGridInfo::operator==(const CollageGridInfo& other) const
{
    return Rows == other.Rows && Cols == other.Cols && CellWidth == other.CellWidth && Cells == other.Cells;
}

bool CollageGridInfo::operator!=(const CollageGridInfo& other) const
{
    return !(*this == other);
}

} // namespace Orvane::PhotoCore::CollageInfoDetails
