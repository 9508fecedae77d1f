#pragma once

#include "ParamCore/CropInfo.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Orvane::Proc::Details {

/// The push-warp brush's displacement field: per pixel the (dx, dy) by which
/// the picture there is pushed, accumulated stroke by stroke. Column by
/// column, each column a pair per row.
/// @code
/// Details::DisplacementField field;
/// field.Reset(width, height);
/// const CropInfo box = field.AddStroke(20, 20, 30, 20, 10, 50.0); // pushes up to 1 pixel rightwards
/// @endcode
class DisplacementField
{
public:
    typedef std::pair<float, float> Pair;

    /// A field of zeros for a width x height picture.
    void Reset(uint32_t width, uint32_t height);

    uint32_t GetWidth() const { return m_width; }
    uint32_t GetHeight() const { return m_height; }
    const Pair& At(uint32_t x, uint32_t y) const { return m_pairs[size_t(x) * m_height + y]; }

    /// Pushes the pixels under a brush of `size` pixels drawn from (fromX,
    /// fromY) to (toX, toY) along the stroke by up to strength % of a fifth of
    /// the size, fading from a quarter of the radius to the radius. Answers
    /// the brush box (right and bottom exclusive), all zeros when the stroke
    /// touches nothing. A stroke of length 0 pushes nothing but answers its
    /// box; a size of 0 or less, or a push that would cancel a displacement
    /// exactly or turn it backwards through zero (a negative strength),
    /// leaves the field as it was and answers all zeros.
    CropInfo AddStroke(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t size, double strength);

private:
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    std::vector<Pair> m_pairs;
};

} // namespace Orvane::Proc::Details
