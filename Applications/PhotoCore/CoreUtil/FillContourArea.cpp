#include "Applications/PhotoCore/CoreUtil/FillContourArea.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Mask/SettingsEffectFloodFill.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace Orvane::PhotoCore::CoreUtil {

namespace {

typedef Proc::Geometry::Point<int> Point;

/// A point of the closed path. `gapBefore` marks a point reached from the one
/// before through a stretch of the path that lies wholly outside the work
/// frame, in one of the regions round it, left out of the list.
struct PathPoint
{
    Point point;
    bool gapBefore = false;
};

/// The first i in 0..n for which `test` holds, n + 1 when there is none;
/// `test` must be false up to some i and true from there on.
template <class Test>
int64_t FirstWhere(int64_t n, Test test)
{
    int64_t low = 0;
    int64_t high = n + 1;
    while (low < high) {
        const int64_t middle = low + (high - low) / 2;
        if (test(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

/// The steps i of one coordinate, stepping from `from` to `to` in n steps,
/// at which it lies in 0..size - 1, as the first and the last such step
/// (first > last when there is none).
template <class At>
std::pair<int64_t, int64_t> StepsWithin(int64_t n, int64_t from, int64_t to, int64_t size, At at)
{
    if (to >= from)
        return {FirstWhere(n, [&](int64_t i) { return at(i) >= 0; }),
                FirstWhere(n, [&](int64_t i) { return at(i) > size - 1; }) - 1};
    return {FirstWhere(n, [&](int64_t i) { return at(i) <= size - 1; }),
            FirstWhere(n, [&](int64_t i) { return at(i) < 0; }) - 1};
}

/// The closed polyline as points no further apart than one pixel in length,
/// for a work frame of width x height. Every point inside the frame is kept;
/// of a stretch outside it, only the points where it passes from one region
/// round the frame to the next, since the drawing clamps all of them onto the
/// frame's border. A lasso point far off the picture so costs no more than
/// one beside it.
std::vector<PathPoint> ClosedPath(const std::vector<Point>& points, int64_t width, int64_t height)
{
    std::vector<PathPoint> path;
    const auto append = [&path](const Point& point, bool gapBefore) {
        if (path.empty() || path.back().point != point)
            path.push_back(PathPoint{point, gapBefore});
    };
    std::vector<int64_t> steps;
    for (size_t k = 0; k < points.size(); ++k) {
        const Point& a = points[k];
        const Point& b = points[(k + 1) % points.size()];
        const double dx = double(a.x) - b.x;
        const double dy = double(a.y) - b.y;
        const int64_t n = static_cast<int64_t>(std::sqrt(dx * dx + dy * dy));
        append(a, false);
        if (n == 0)
            continue;
        // Products of a coordinate range and a step count need more than 64
        // bits for points far apart.
        const auto atX = [&](int64_t i) {
            return static_cast<int64_t>(a.x + static_cast<__int128>(int64_t(b.x) - a.x) * i / n);
        };
        const auto atY = [&](int64_t i) {
            return static_cast<int64_t>(a.y + static_cast<__int128>(int64_t(b.y) - a.y) * i / n);
        };
        const std::pair<int64_t, int64_t> xs = StepsWithin(n, a.x, b.x, width, atX);
        const std::pair<int64_t, int64_t> ys = StepsWithin(n, a.y, b.y, height, atY);
        const int64_t first = std::max(xs.first, ys.first);
        const int64_t last = std::min(xs.second, ys.second);
        steps.assign(
            {0, n, xs.first - 1, xs.first, xs.second, xs.second + 1, ys.first - 1, ys.first, ys.second, ys.second + 1});
        for (int64_t i = first; i <= last; ++i)
            steps.push_back(i);
        std::sort(steps.begin(), steps.end());
        steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
        int64_t previous = 0;
        for (int64_t i : steps) {
            if (i <= 0 || i > n)
                continue;
            append(Point(static_cast<int>(atX(i)), static_cast<int>(atY(i))), i > previous + 1);
            previous = i;
        }
    }
    return path;
}

/// A 4-connected line of `ink` through the path, clamped into the plane, so
/// that a flood fill cannot slip through it diagonally. A stretch left out of
/// the path runs along the border between the clamped points round it.
void DrawPath(const std::vector<PathPoint>& path, const Proc::Details::PlaneTemplate<0>& plane, int width, int height,
              uint8_t ink)
{
    const auto clamped = [&](const Point& point) {
        return Point(std::clamp(point.x, 0, width - 1), std::clamp(point.y, 0, height - 1));
    };
    const auto set = [&](const Point& point) {
        const Point at = clamped(point);
        *plane.GetOffsetPtr(static_cast<uint32_t>(at.x), static_cast<uint32_t>(at.y)) = ink;
    };
    for (size_t k = 0; k + 1 < path.size(); ++k) {
        const Point p = path[k + 1].gapBefore ? clamped(path[k].point) : path[k].point;
        const Point q = path[k + 1].gapBefore ? clamped(path[k + 1].point) : path[k + 1].point;
        const int64_t m = std::llabs(int64_t(p.x) - q.x) + std::llabs(int64_t(p.y) - q.y);
        Point last = p;
        set(p);
        for (int64_t i = 1; i <= m; ++i) {
            const Point point(static_cast<int>(p.x + (int64_t(q.x) - p.x) * i / m),
                              static_cast<int>(p.y + (int64_t(q.y) - p.y) * i / m));
            if (point == last)
                continue;
            set(point);
            last = point;
        }
    }
}

/// The first byte 255 on the plane's border: top row, bottom row, left
/// column, right column.
bool FindWhiteOnBorder(const Proc::Details::PlaneTemplate<0>& plane, uint32_t width, uint32_t height, uint32_t& x,
                       uint32_t& y)
{
    for (uint32_t row : {0u, height - 1})
        for (uint32_t i = 0; i < width; ++i)
            if (*plane.GetOffsetPtr(i, row) == 255) {
                x = i;
                y = row;
                return true;
            }
    for (uint32_t column : {0u, width - 1})
        for (uint32_t i = 0; i < height; ++i)
            if (*plane.GetOffsetPtr(column, i) == 255) {
                x = column;
                y = i;
                return true;
            }
    return false;
}

} // namespace

Proc::CropInfo FillContourArea(const Proc::ICoreFactories* factories,
                               const boost::intrusive_ptr<Proc::IDataVideo>& mask, const std::vector<Point>& points,
                               uint8_t value, const boost::intrusive_ptr<Proc::IDataVideo>& limit)
{
    if (!mask || mask->GetPixFmt() != PIX_FMT_GRAY8)
        throw std::invalid_argument("A contour area is filled into a one-byte mask");
    const Conf::FrameInfo info = mask->GetFrameInfo();
    if (limit) {
        const Conf::FrameInfo limitInfo = limit->GetFrameInfo();
        if (limit->GetPixFmt() != PIX_FMT_GRAY8 || limitInfo.width != info.width || limitInfo.height != info.height)
            throw std::invalid_argument("The limit of a contour area must be a one-byte frame of the mask's size");
    }
    Proc::CropInfo changed(UINT32_MAX, 0, UINT32_MAX, 0);
    const int width = static_cast<int>(info.width);
    const int height = static_cast<int>(info.height);
    const std::vector<PathPoint> path = ClosedPath(points, int64_t(width) + 2, int64_t(height) + 2);
    const bool touches = std::any_of(path.begin(), path.end(), [&](const PathPoint& p) {
        return p.point.x >= 1 && p.point.x <= width && p.point.y >= 1 && p.point.y <= height;
    });
    if (!touches)
        return changed;

    // The work frame has a border of one pixel round the mask, so that the
    // outer area stays connected round a lasso that runs along an edge.
    const Conf::FrameInfo workInfo(info.width + 2, info.height + 2, info.aspectX, info.aspectY);
    boost::intrusive_ptr<Proc::IDataVideo> work = factories->GetDataVideoFFFactory()->Create(PIX_FMT_GRAY8, workInfo);
    work->Fill(Proc::Color::White());
    const Proc::Details::PlaneTemplate<0> workPlane = work->GetWritablePlane(0);
    DrawPath(path, workPlane, width + 2, height + 2, 128);

    // Clamped points can cut the outer area into pieces; each piece that
    // touches the border is cleared until only the enclosed area is white.
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> fill = factories->GetEffectFactory()->CreateOneInputEffect(
        Proc::SettingsEffectFloodFill::CLASS_ID, Proc::ImplNames::DEFAULT);
    Proc::SettingsEffectFloodFill settings;
    settings.SetColor(Proc::Color(0, 0, 0, 255));
    uint32_t seedX = 0;
    uint32_t seedY = 0;
    while (FindWhiteOnBorder(workPlane, workInfo.width, workInfo.height, seedX, seedY)) {
        settings.SetX(static_cast<int>(seedX));
        settings.SetY(static_cast<int>(seedY));
        fill->SetSettings(settings);
        fill->Process(work);
        if (*work->GetWritablePlane(0).GetOffsetPtr(seedX, seedY) == 255)
            throw std::logic_error("The flood fill left its seed unchanged");
    }

    work->Crop(1, 1, info.width, info.height);
    const Proc::Details::PlaneTemplate<1> area = work->GetReadOnlyPlane(0);
    const Proc::Details::PlaneTemplate<0> target = mask->GetWritablePlane(0);
    Proc::Details::PlaneTemplate<1> allowed;
    if (limit)
        allowed = limit->GetReadOnlyPlane(0);
    for (uint32_t y = 0; y < info.height; ++y) {
        const uint8_t* inside = area.GetOffsetPtr(0, y);
        const uint8_t* permitted = limit ? allowed.GetOffsetPtr(0, y) : nullptr;
        uint8_t* row = target.GetOffsetPtr(0, y);
        // The box grows by the row's first and last change only: growing it
        // pixel by pixel costs more than the fill itself on large masks.
        uint32_t first = UINT32_MAX;
        uint32_t last = 0;
        for (uint32_t x = 0; x < info.width; ++x) {
            if (inside[x] != 0 && (!permitted || permitted[x] != 0) && row[x] < value) {
                row[x] = value;
                first = std::min(first, x);
                last = x;
            }
        }
        if (first != UINT32_MAX) {
            changed.Apart(first, y);
            changed.Apart(last, y);
        }
    }
    return changed;
}

} // namespace Orvane::PhotoCore::CoreUtil
