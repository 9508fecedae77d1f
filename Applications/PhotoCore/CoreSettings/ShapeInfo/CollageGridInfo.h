#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>
#include <vector>

namespace Orvane::PhotoCore::CollageInfoDetails {

/// A collage's grid: rows, columns, the cell width and the cell entries, each a
/// list of integers that the collage renderer gives its meaning.
struct GLIMMORAPHOTOCORE_EXPORT CollageGridInfo
{
    int32_t Rows = 0;
    int32_t Cols = 0;
    int32_t CellWidth = 0;
    std::vector<std::vector<int32_t>> Cells;

    CollageGridInfo();
    CollageGridInfo(const CollageGridInfo& other);
    CollageGridInfo(CollageGridInfo&& other) noexcept;
    CollageGridInfo& operator=(const CollageGridInfo& other);
    CollageGridInfo& operator=(CollageGridInfo&& other) noexcept;
    ~CollageGridInfo();

    /// Equal sizes and the same entries in the same order.
    bool operator==(const CollageGridInfo& other) const;
    bool operator!=(const CollageGridInfo& other) const;
};

} // namespace Orvane::PhotoCore::CollageInfoDetails
