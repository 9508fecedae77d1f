#include "Proc/Neural/FaceCandidate.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Proc::Neural {

void FaceCandidate::CorrectByOffsets()
{
    const int64_t width = int64_t(x2) - x1 + 1;
    const int64_t height = int64_t(y2) - y1 + 1;
    const double left = rx1, right = rx2, top = ry1, bottom = ry2;
    rx1 = x1 + left * static_cast<double>(width);
    ry1 = y1 + top * static_cast<double>(height);
    rx2 = x2 + right * static_cast<double>(width);
    ry2 = y2 + bottom * static_cast<double>(height);
}

void FaceCandidate::SquareOnLargerSide()
{
    const double a = rx2 - rx1;
    const double b = ry2 - ry1;
    const double side = std::max(a, b);
    rx1 += (a - side) / 2;
    ry1 += (b - side) / 2;
    rx2 = rx1 + side;
    ry2 = ry1 + side;
}

bool FaceCandidate::ClipToSquare(int32_t width, int32_t height)
{
    rx1 = std::max(rx1, 0.0);
    ry1 = std::max(ry1, 0.0);
    rx2 = std::min(rx2, static_cast<double>(width));
    ry2 = std::min(ry2, static_cast<double>(height));
    const double a = rx2 - rx1;
    const double b = ry2 - ry1;
    const double side = std::min(a, b);
    if (!(side > 0.0))
        return false;
    rx1 += (a - side) / 2;
    ry1 += (b - side) / 2;
    rx2 = rx1 + side;
    ry2 = ry1 + side;
    return true;
}

std::vector<FaceCandidate> FaceCandidate::Suppress(const std::vector<FaceCandidate>& candidates, float threshold,
                                                   Overlap overlap)
{
    struct Entry
    {
        size_t position;
        int64_t area;
    };
    std::vector<Entry> work;
    work.reserve(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        const FaceCandidate& c = candidates[i];
        work.push_back({i, (int64_t(c.y2) - c.y1) * (int64_t(c.x2) - c.x1)});
    }
    std::stable_sort(work.begin(), work.end(), [&](const Entry& a, const Entry& b) {
        return candidates[a.position].score > candidates[b.position].score;
    });

    std::vector<FaceCandidate> kept;
    std::vector<Entry> survivors;
    while (!work.empty()) {
        const Entry strongest = work.front();
        const FaceCandidate& k = candidates[strongest.position];
        kept.push_back(k);
        survivors.clear();
        for (size_t i = 1; i < work.size(); ++i) {
            const FaceCandidate& r = candidates[work[i].position];
            const int64_t width = std::max<int64_t>(0, int64_t(std::min(k.x2, r.x2)) - std::max(k.x1, r.x1));
            const int64_t height = std::max<int64_t>(0, int64_t(std::min(k.y2, r.y2)) - std::max(k.y1, r.y1));
            const auto intersection = static_cast<float>(width * height);
            const float ratio = overlap == Overlap::Union
                                    ? intersection / static_cast<float>(strongest.area + work[i].area - width * height)
                                    : intersection / static_cast<float>(std::min(strongest.area, work[i].area));
            if (threshold > ratio)
                survivors.push_back(work[i]);
        }
        work.swap(survivors);
    }
    return kept;
}

NeuralResult::Rects FaceCandidate::Merge(const std::vector<FaceCandidate>& candidates, double factor)
{
    struct Box
    {
        int64_t x1, y1, x2, y2;
        size_t group;
    };
    struct Group
    {
        int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int64_t count = 0;
    };
    std::vector<Box> boxes;
    std::vector<Group> groups;
    for (const FaceCandidate& c : candidates) {
        Box box{static_cast<int64_t>(std::trunc(factor * c.rx1)), static_cast<int64_t>(std::trunc(factor * c.ry1)),
                static_cast<int64_t>(std::trunc(factor * c.rx2)), static_cast<int64_t>(std::trunc(factor * c.ry2)), 0};
        const double area = static_cast<double>((box.x2 - box.x1) * (box.y2 - box.y1));
        size_t group = groups.size();
        for (const Box& earlier : boxes) {
            const int64_t width = std::min(box.x2, earlier.x2) - std::max(box.x1, earlier.x1);
            const int64_t height = std::min(box.y2, earlier.y2) - std::max(box.y1, earlier.y1);
            if (width > 0 && height > 0 && static_cast<double>(width * height) / area > 0.5) {
                group = earlier.group;
                break;
            }
        }
        if (group == groups.size())
            groups.emplace_back();
        Group& g = groups[group];
        g.x1 += box.x1;
        g.y1 += box.y1;
        g.x2 += box.x2;
        g.y2 += box.y2;
        ++g.count;
        box.group = group;
        boxes.push_back(box);
    }

    NeuralResult::Rects rects;
    for (const Group& g : groups) {
        rects.emplace_back(Geometry::Point<int>(static_cast<int>(g.x1 / g.count), static_cast<int>(g.y1 / g.count)),
                           Geometry::Point<int>(static_cast<int>(g.x2 / g.count), static_cast<int>(g.y2 / g.count)));
    }
    return rects;
}

} // namespace Orvane::Proc::Neural
