#include "Proc/Effects/EffectsPhoto/Matting/TrimapRegions.h"

namespace Orvane::Proc {

namespace {

CropInfo Moved(const CropInfo& box, uint32_t dx, uint32_t dy)
{
    if (box.IsEmpty())
        return box;
    return CropInfo(box.left + dx, box.right + dx, box.top + dy, box.bottom + dy);
}

} // namespace

bool TrimapRegions::Stats::IsComplete() const
{
    if (unknown == 0 || background == 0 || foreground == 0)
        return false;
    const double total = double(Total());
    return double(background) / total > 0.05 && double(foreground) / total > 0.1;
}

TrimapRegions::Stats TrimapRegions::Stats::Merged(const Stats& other) const
{
    Stats merged;
    merged.unknown = unknown + other.unknown;
    merged.background = background + other.background;
    merged.foreground = foreground + other.foreground;
    merged.unknownBox = unknownBox.Union(other.unknownBox);
    merged.backgroundBox = backgroundBox.Union(other.backgroundBox);
    merged.foregroundBox = foregroundBox.Union(other.foregroundBox);
    return merged;
}

TrimapRegions::Stats TrimapRegions::Compute(const View& view)
{
    Stats stats;
    for (uint32_t y = 0; y < view.height; ++y) {
        for (uint32_t x = 0; x < view.width; ++x) {
            switch (view.At(x, y)) {
            case 128:
                ++stats.unknown;
                stats.unknownBox.Apart(x, y);
                break;
            case 0:
                ++stats.background;
                stats.backgroundBox.Apart(x, y);
                break;
            case 255:
                ++stats.foreground;
                stats.foregroundBox.Apart(x, y);
                break;
            default:
                break;
            }
        }
    }
    return stats;
}

std::array<TrimapRegions::Stats, 4> TrimapRegions::SplitQuadrants(const View& view, const CropInfo& box)
{
    const uint32_t w1 = view.width / 2;
    const uint32_t h1 = view.height / 2;
    const uint32_t xs[4] = {0, w1, 0, w1};
    const uint32_t ys[4] = {0, 0, h1, h1};
    const uint32_t ws[4] = {w1, view.width - w1, w1, view.width - w1};
    const uint32_t hs[4] = {h1, h1, view.height - h1, view.height - h1};
    std::array<Stats, 4> quadrants;
    for (int i = 0; i < 4; ++i) {
        quadrants[size_t(i)] = Compute(view.Window(xs[i], ys[i], ws[i], hs[i]));
        quadrants[size_t(i)].unknownBox = Moved(quadrants[size_t(i)].unknownBox, box.left + xs[i], box.top + ys[i]);
    }
    return quadrants;
}

std::vector<CropInfo> TrimapRegions::Partition(const View& trimap)
{
    const double area = double(uint32_t(trimap.width * trimap.height));
    std::vector<CropInfo> result;
    std::vector<CropInfo> work{CropInfo(0, trimap.width, 0, trimap.height)};
    while (!work.empty()) {
        std::vector<CropInfo> next;
        for (const CropInfo& box : work) {
            const uint32_t w = box.right - box.left;
            const uint32_t h = box.bottom - box.top;
            const View view = trimap.Window(box.left, box.top, w, h);
            const Stats stats = Compute(view);
            if (stats.unknown == 0 || stats.background == 0 || stats.foreground == 0)
                continue;
            const double total = double(stats.Total());
            if (double(w) * double(h) / area < 0.1
                || !(double(stats.background) / total > 0.05 && double(stats.foreground) / total > 0.1)) {
                result.push_back(box);
                continue;
            }
            const std::array<Stats, 4> quadrants = SplitQuadrants(view, box);
            const auto product = [&quadrants](int i) {
                const Stats& q = quadrants[size_t(i)];
                return q.unknown * q.background * q.foreground;
            };
            // Splitting would leave a quadrant without all three labels on
            // both sides of one diagonal: nothing is gained.
            if ((product(1) == 0 && product(2) == 0) || (product(0) == 0 && product(3) == 0)) {
                result.push_back(box);
                continue;
            }
            std::vector<int> complete;
            std::vector<int> incomplete;
            for (int i = 0; i < 4; ++i) {
                const Stats& q = quadrants[size_t(i)];
                if (q.IsPureBackground() || q.IsPureForeground())
                    continue;
                (q.IsComplete() ? complete : incomplete).push_back(i);
            }
            if (complete.empty()) {
                result.push_back(box);
                continue;
            }
            if (incomplete.size() < complete.size()) {
                std::vector<Stats> merged;
                for (int i : incomplete) {
                    for (auto c = complete.begin(); c != complete.end(); ++c) {
                        if (*c != i && *c != 3 - i) {
                            merged.push_back(quadrants[size_t(i)].Merged(quadrants[size_t(*c)]));
                            complete.erase(c);
                            break;
                        }
                    }
                }
                for (const Stats& m : merged)
                    next.push_back(m.unknownBox);
                for (int c : complete)
                    next.push_back(quadrants[size_t(c)].unknownBox);
                continue;
            }
            if (incomplete.size() != 2 || incomplete[0] == 3 - incomplete[1]) {
                result.push_back(box);
                continue;
            }
            const Stats pair = quadrants[size_t(incomplete[0])].Merged(quadrants[size_t(incomplete[1])]);
            if (!pair.IsComplete()) {
                result.push_back(box);
                continue;
            }
            next.push_back(pair.unknownBox);
            for (int c : complete)
                next.push_back(quadrants[size_t(c)].unknownBox);
        }
        work.swap(next);
    }
    return result;
}

} // namespace Orvane::Proc
