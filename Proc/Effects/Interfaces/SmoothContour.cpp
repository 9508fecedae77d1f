#include "Proc/Effects/Interfaces/SmoothContour.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <map>

namespace Orvane::Proc {

namespace {

using Point = Geometry::Point<int>;
using Points = std::vector<Point>;

struct PointD
{
    double x;
    double y;
};

std::vector<double> MakeKernel(int s)
{
    const int size = (s % 2 == 0) ? s + 11 : s + 12;
    const double sigma = 0.1 * s + 1.0;
    const double c = -0.5 / (sigma * sigma);
    std::vector<double> kernel(static_cast<std::size_t>(size));
    double sum = 0.0;
    for (int k = 0; k < size; ++k) {
        const double x = k - (size - 1) * 0.5;
        kernel[k] = std::exp(x * c * x);
        sum += kernel[k];
    }
    const double scale = 1.0 / sum;
    for (double& w : kernel)
        w *= scale;
    return kernel;
}

double Distance(const Point& a, const Point& b)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Evenly spaced points along the edges, without each edge's end point.
void ResampleEdge(const Point& a, const Point& b, double step, std::vector<PointD>& out)
{
    const double d = Distance(a, b);
    if (d == 0.0)
        return;
    const int m = static_cast<int>(std::ceil(d / step) + 0.1);
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    for (int j = 0; j < m; ++j)
        out.push_back({dx * j / m + a.x, dy * j / m + a.y});
}

// Splits the longest edges (the first recorded among equal lengths) until the
// line holds exactly minCount points.
std::vector<PointD> Densify(const std::vector<PointD>& line, bool closed, std::size_t minCount)
{
    using List = std::list<PointD>;
    List points(line.begin(), line.end());
    // Equal keys keep their insertion order in a multimap.
    std::multimap<double, List::iterator, std::greater<double>> edges;
    auto length = [](const PointD& a, const PointD& b) { return std::hypot(b.x - a.x, b.y - a.y); };

    for (auto it = points.begin(); std::next(it) != points.end(); ++it)
        edges.emplace(length(*it, *std::next(it)), it);
    if (closed) {
        auto last = std::prev(points.end());
        points.push_back(points.front());
        edges.emplace(length(*last, points.back()), last);
    }

    for (std::size_t have = line.size(); have < minCount && !edges.empty(); ++have) {
        const auto longest = edges.begin();
        const double half = longest->first * 0.5;
        const List::iterator first = longest->second;
        edges.erase(longest);
        const List::iterator second = std::next(first);
        const List::iterator middle =
            points.insert(second, PointD{(first->x + second->x) * 0.5, (first->y + second->y) * 0.5});
        edges.emplace(half, first);
        edges.emplace(half, middle);
    }

    if (closed)
        points.pop_back();
    return std::vector<PointD>(points.begin(), points.end());
}

// False when the line has no length (all its points coincide).
bool Resample(const Points& line, bool closed, std::size_t minCount, std::vector<PointD>& out)
{
    const std::size_t n = line.size();
    double perimeter = 0.0;
    for (std::size_t i = 1; i < n; ++i)
        perimeter += Distance(line[i - 1], line[i]);
    if (closed)
        perimeter += Distance(line[n - 1], line[0]);
    if (!(perimeter > 0.0))
        return false;

    const double step = closed ? perimeter / static_cast<double>(n) : perimeter / static_cast<double>(n - 1);
    out.clear();
    for (std::size_t i = 1; i < n; ++i)
        ResampleEdge(line[i - 1], line[i], step, out);
    if (closed)
        ResampleEdge(line[n - 1], line[0], step, out);

    if (out.size() < minCount)
        out = Densify(out, closed, minCount);
    return out.size() >= 2;
}

Point SmoothedPoint(const std::vector<PointD>& q, const std::vector<double>& kernel, int i, bool closed)
{
    const int count = static_cast<int>(q.size());
    const int h = static_cast<int>(kernel.size() - 1) / 2;
    double sumX = 0.0;
    double sumY = 0.0;
    for (int t = -h; t <= h; ++t) {
        const int j = i - t;
        int index = j;
        if (j < 0)
            index = closed ? j + count : -j;
        else if (j > count - 1)
            index = closed ? j - count : i + t;
        sumX += kernel[t + h] * q[index].x;
        sumY += kernel[t + h] * q[index].y;
    }
    return Point(static_cast<int>(sumX + 0.5), static_cast<int>(sumY + 0.5));
}

// The collinearity test in 32-bit arithmetic with wrap-around, computed on
// unsigned values so that overflow is defined.
bool Collinear(const Point& a, const Point& b, const Point& c)
{
    const auto u = [](int v) { return static_cast<uint32_t>(v); };
    const uint32_t left = (u(b.x) - u(a.x)) * (u(c.y) - u(a.y));
    const uint32_t right = (u(c.x) - u(a.x)) * (u(b.y) - u(a.y));
    return left == right;
}

Points SmoothLine(const Points& line, int s, bool closed)
{
    if (line.size() < 3)
        return line;
    const std::vector<double> kernel = MakeKernel(s);
    std::vector<PointD> resampled;
    // A line without length has nothing to spread its points along.
    if (!Resample(line, closed, 2 * kernel.size(), resampled))
        return line;

    Points result;
    for (int i = 0; i < static_cast<int>(resampled.size()); ++i) {
        const Point c = SmoothedPoint(resampled, kernel, i, closed);
        const std::size_t size = result.size();
        if (size >= 2 && Collinear(result[size - 2], result[size - 1], c))
            result.pop_back();
        result.push_back(c);
    }
    return result;
}

} // namespace

Points SmoothContour(const Points& contour, const Conf::FrameInfo& frameInfo, int level, bool closed)
{
    if (level <= 0)
        return contour;
    const int s = level - 1;

    const int64_t lastX = static_cast<int64_t>(frameInfo.width) - 1;
    const int64_t lastY = static_cast<int64_t>(frameInfo.height) - 1;
    auto onBorder = [&](const Point& p) { return p.x == 0 || p.y == 0 || p.x == lastX || p.y == lastY; };

    std::vector<Points> pieces(1);
    for (const Point& p : contour) {
        pieces.back().push_back(p);
        if (onBorder(p))
            pieces.push_back(Points{p});
    }
    if (pieces.size() == 1)
        return SmoothLine(contour, s, closed);

    if (closed) {
        Points& last = pieces.back();
        last.insert(last.end(), pieces.front().begin(), pieces.front().end());
        pieces.front().clear();
    }

    Points result;
    for (const Points& piece : pieces) {
        if (piece.empty())
            continue;
        const Points smoothed = SmoothLine(piece, s, false);
        auto from = smoothed.begin();
        if (!result.empty() && !smoothed.empty() && smoothed.front() == result.back())
            ++from;
        result.insert(result.end(), from, smoothed.end());
    }
    // A one-point outline is its own first and last point: keep it.
    if (result.size() > 1 && result.front() == result.back())
        result.pop_back();
    return result;
}

} // namespace Orvane::Proc
