#include "Proc/Effects/EffectsPhoto/Details/ThinningQuads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Orvane::Proc::Details {

namespace {

typedef Geometry::Point<int> Point;

constexpr double kTolerance = 1e-5;
constexpr double kOuterFactor = 0.15;
constexpr double kInnerFactor = -0.2;
// A point moved onto one edge may still violate another; four rounds settle
// every corner of the frame.
constexpr int kMaxPulls = 8;

int64_t Cross(const Point& o, const Point& a, const Point& b)
{
    return int64_t(a.x - o.x) * (b.y - o.y) - int64_t(a.y - o.y) * (b.x - o.x);
}

double TriangleArea(const Point& a, const Point& b, const Point& c)
{
    return double(std::llabs(Cross(a, b, c))) / 2.0;
}

bool InFrame(const Point& p, int32_t width, int32_t height)
{
    return p.x >= 0 && p.x <= width && p.y >= 0 && p.y <= height;
}

Point Scaled(const Point& q, int32_t cx, int32_t cy, double s)
{
    return Point(cx + static_cast<int32_t>(std::trunc((q.x - cx) * s)),
                 cy + static_cast<int32_t>(std::trunc((q.y - cy) * s)));
}

std::vector<Point> Displace(const std::vector<Point>& run, double factor, int32_t cx, int32_t cy, int32_t width,
                            int32_t height)
{
    const double middle = double(run.size() / 2 + 1);
    std::vector<Point> moved;
    moved.reserve(run.size());
    for (size_t i = 0; i < run.size(); ++i) {
        const Point& q = run[i];
        const double c = 1.0 - std::fabs(middle - double(i + 1)) / middle;
        const double w = ThinningWeight(i, run.size());
        double f = factor;
        Point p = Scaled(q, cx, cy, 1.0 + f * w);
        for (int pull = 0; pull < kMaxPulls && !InFrame(p, width, height) && c > 0.0; ++pull) {
            // The scale that puts the violated coordinate on the edge.
            double t = 1.0;
            if (p.x < 0 && q.x != cx)
                t = double(0 - cx) / double(q.x - cx);
            else if (p.x > width && q.x != cx)
                t = double(width - cx) / double(q.x - cx);
            else if (p.y < 0 && q.y != cy)
                t = double(0 - cy) / double(q.y - cy);
            else if (p.y > height && q.y != cy)
                t = double(height - cy) / double(q.y - cy);
            else
                break;
            f = (t - 1.0) / c;
            p = Scaled(q, cx, cy, 1.0 + f * w);
        }
        // The centre itself may lie outside the frame (an outline that leaves
        // it); what the pulls cannot settle is held at the edge.
        p.x = std::clamp(p.x, 0, width);
        p.y = std::clamp(p.y, 0, height);
        moved.push_back(p);
    }
    return moved;
}

} // namespace

void ThinningQuad::Measure()
{
    left = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    right = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    top = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    bottom = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    area = TriangleArea(corners[0], corners[1], corners[2]) + TriangleArea(corners[1], corners[2], corners[3]);
}

void ThinningQuad::Prepare()
{
    for (Point& corner : corners) {
        corner.x -= left;
        corner.y -= top;
    }
    const Point& p0 = corners[0];
    const Point& p1 = corners[1];
    const Point& p2 = corners[2];
    const Point& p3 = corners[3];
    k[6] = p3.x - p2.x - p1.x + p0.x;
    if (k[6] == 0) {
        corners[0].x += 1;
        k[6] = 1;
        area = TriangleArea(corners[0], corners[1], corners[2]) + TriangleArea(corners[1], corners[2], corners[3]);
    }
    k[0] = (p3.y - p2.y) * (p1.x - p0.x) - (p3.x - p2.x) * (p1.y - p0.y);
    k[1] = (p3.x - p1.x) * (p2.y - p0.y) - (p3.y - p1.y) * (p2.x - p0.x);
    k[2] = p2.x - p0.x;
    k[3] = p1.x - p0.x;
    k[4] = p2.y - p0.y;
    k[5] = p1.y - p0.y;
    k[7] = p3.y - p2.y - p1.y + p0.y;
}

bool ThinningQuad::Contains(int32_t x, int32_t y) const
{
    const Point p(x, y);
    const double sum =
        (double(std::llabs(Cross(p, corners[0], corners[1]))) + double(std::llabs(Cross(p, corners[0], corners[2])))
         + double(std::llabs(Cross(p, corners[2], corners[3]))) + double(std::llabs(Cross(p, corners[1], corners[3]))))
        / 2.0;
    return std::fabs(area - sum) < kTolerance;
}

std::optional<std::pair<double, double>> ThinningQuad::InverseBilinear(int32_t x, int32_t y) const
{
    const int64_t x0 = corners[0].x;
    const int64_t y0 = corners[0].y;
    const int64_t dx = x - x0;
    const int64_t dy = y - y0;
    const int64_t q = int64_t(k[7]) * dx - int64_t(k[6]) * dy;
    const double k0 = k[0];
    const double k1 = k[1];
    if (k[0] != 0 && k[1] != 0) {
        const double a = double(k[6]) * k1;
        const double b = double(k[6]) * double(q) + k0 * k[2] + double(k[3]) * k1;
        const double c = double((x0 - x) * k[0] + int64_t(k[3]) * q);
        const double d = b * b - 4.0 * a * c;
        if (d < 0.0)
            return std::nullopt;
        const double s = std::sqrt(d);
        const double va = (s - b) / (2.0 * a);
        const double vb = (-b - s) / (2.0 * a);
        const double ua = double(q) / k0 + (k1 / k0) * va;
        const double ub = double(q) / k0 + (k1 / k0) * vb;
        auto inRange = [](double value) {
            return (std::fabs(value) < kTolerance || value > 0.0)
                   && (std::fabs(value - 1.0) < kTolerance || value < 1.0);
        };
        if (inRange(ua) && inRange(va))
            return std::make_pair(ua, va);
        if (inRange(ub) && inRange(vb))
            return std::make_pair(ub, vb);
        auto penalty = [](double u, double v) {
            double sum = 0.0;
            if (v < -kTolerance)
                sum += v * v;
            if (u < -kTolerance)
                sum += u * u;
            if (v - kTolerance > 1.0)
                sum += (v - 1.0) * (v - 1.0);
            if (u - kTolerance > 1.0)
                sum += (u - 1.0) * (u - 1.0);
            return sum;
        };
        if (penalty(ub, vb) > penalty(ua, va))
            return std::make_pair(ua, va);
        return std::make_pair(ub, vb);
    }
    if (k[0] != 0) {
        const double denominator = double(k[7]) * double(q) + k0 * k[4];
        if (denominator == 0.0)
            return std::nullopt;
        return std::make_pair(double(q) / k0, (double(dy) * k0 - double(q) * k[5]) / denominator);
    }
    if (k[1] != 0) {
        const double denominator = k1 * k[3] - double(k[6]) * double(q);
        if (denominator == 0.0)
            return std::nullopt;
        return std::make_pair((double(dx) * k1 + double(q) * k[2]) / denominator, -double(q) / k1);
    }
    const double e = double(k[3]) * k[4] - double(k[5]) * k[2];
    if (e == 0.0)
        return std::nullopt;
    return std::make_pair((double(dx) * k[4] - double(dy) * k[2]) / e, (double(k[3]) * dy - double(dx) * k[5]) / e);
}

std::pair<float, float> ThinningQuad::Remap(int32_t x, int32_t y, double strength) const
{
    const std::pair<float, float> own(static_cast<float>(x), static_cast<float>(y));
    if (!Contains(x, y))
        return own;
    const std::optional<std::pair<double, double>> uv = InverseBilinear(x, y);
    if (!uv)
        return own;
    const double u = uv->first;
    // Rounding may put a point on the inner line a hair below it; a negative
    // base has no real power.
    const double v = std::pow(std::max(0.0, uv->second), 1.0 - 0.35 * strength);
    const double px = k[3] * u + corners[0].x + k[2] * v + k[6] * (v * u);
    const double py = k[5] * u + corners[0].y + k[4] * v + k[7] * (v * u);
    auto whole = [](double value) { return static_cast<float>(std::trunc(value >= 0.0 ? value + 0.5 : value - 0.5)); };
    return {whole(px), whole(py)};
}

double ThinningWeight(size_t i, size_t m)
{
    const double middle = double(m / 2 + 1);
    const double c = 1.0 - std::fabs(middle - double(i + 1)) / middle;
    return std::fabs(c - 1.0 / middle) < kTolerance ? c / 2.0 : c;
}

std::vector<ThinningQuad> BuildThinningQuads(const std::vector<Point>& outline, int32_t width, int32_t height)
{
    std::vector<ThinningQuad> quads;
    if (outline.empty())
        return quads;
    int32_t minX = outline[0].x;
    int32_t maxX = outline[0].x;
    int32_t minY = outline[0].y;
    for (const Point& p : outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
    }
    const int32_t cx = minX + (maxX - minX) / 2;
    const int32_t cy = minY;

    const size_t n = outline.size();
    std::vector<std::vector<Point>> runs;
    auto collect = [&](size_t begin, size_t end) {
        std::vector<Point> run;
        for (size_t i = begin; i < end; ++i) {
            if (InFrame(outline[i], width, height)) {
                run.push_back(outline[i]);
            } else if (!run.empty()) {
                runs.push_back(std::move(run));
                run.clear();
            }
        }
        if (!run.empty())
            runs.push_back(std::move(run));
    };
    collect(0, std::min(n, n / 2 + 1));
    collect(n / 2, n);

    for (const std::vector<Point>& run : runs) {
        const size_t m = run.size();
        if (m < 3)
            continue;
        const std::vector<Point> outer = Displace(run, kOuterFactor, cx, cy, width, height);
        const std::vector<Point> inner = Displace(run, kInnerFactor, cx, cy, width, height);
        const size_t first = quads.size();
        for (size_t k = 0; k + 1 < m; ++k) {
            ThinningQuad quad;
            quad.corners = {inner[k], inner[k + 1], outer[k], outer[k + 1]};
            quad.Measure();
            quads.push_back(quad);
        }
        // The band ends on the outline itself, so that the points next to a
        // gap or at an end stay where they are.
        quads[first].corners[2] = run.front();
        quads[first].Measure();
        quads.back().corners[3] = run.back();
        quads.back().Measure();
    }
    return quads;
}

} // namespace Orvane::Proc::Details
